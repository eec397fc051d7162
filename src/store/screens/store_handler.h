#pragma once

#include <array>
#include <functional>
#include <vector>

#include "app/screens/ui_screen.h"
#include "base/color.h"
#include "engine/render/picture.h"

namespace redoubt {

class Button;
class Image;
class Label;

/// The older store: three tabs, for cash, bullets and the rest, each showing its own sections.
class StoreHandler : public UIScreen {
public:
    enum class TabType { Gold, Gem, Other };

    /// `onClose` runs once, on whichever way the store closes: a match paused for a shortfall waits for it.
    void Init(std::function<void()> onClose);

    void OnClick_Tab(TabType type);
    void SetActive(TabType type, bool active);
    void UpdateTabColors(TabType type);

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void Initialize() override;

private:
    void OnCloseStarted() override;

    Ref<Button> _backButton;
    Color defaultTextColor;
    Color activeTextColor;
    Picture defaultTabSprite;
    Picture activeTabSprite;
    std::vector<Picture> defaultTabsSpriteArray;
    std::vector<Picture> activeTabsSpriteArray;
    std::vector<Ref<Image>> tabImages;
    std::vector<Ref<Image>> tabIconImages;
    std::vector<Ref<Label>> tabTexts;
    std::vector<Ref<Object>> coinPackArray;
    std::vector<Ref<Object>> gemPackArray;
    std::vector<Ref<Object>> othersPackArray;
    std::array<std::vector<Ref<Object>>*, 3> packArrays{};
    std::function<void()> _onClose;
};

}  // namespace redoubt
