#include <array>

#include "app/screens/ui_screen.h"
#include "engine/animation/tween.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "store/screens/iap_section_ui.h"

namespace redoubt {

namespace {

/// The older store: three tabs, for cash, bullets and the rest, each showing its own sections.
class StoreHandler : public UIScreen {
public:
    enum class TabType { Gold, Gem, Other };

    void Describe(Fields& fields) override {
        FIELDS(_backButton, defaultTextColor, activeTextColor, defaultTabSprite, activeTabSprite,
               defaultTabsSpriteArray, activeTabsSpriteArray, tabImages, tabIconImages, tabTexts, coinPackArray,
               gemPackArray, othersPackArray);
    }

    void OnCreated() override {
        _backButton->Clicked.Connect(this, [this] { Close(); });
        packArrays = {&coinPackArray, &gemPackArray, &othersPackArray};
        for (size_t i = 0; i < tabImages.size(); ++i) {
            const Ref<Button> button = tabImages[i]->Get<Button>();
            if (button) button->Clicked.Connect(this, [this, i] { OnClick_Tab(static_cast<TabType>(i)); });
        }
    }

    void Initialize() override {
        for (const std::vector<Ref<Object>>* objects : packArrays) {
            for (const Ref<Object>& object : *objects) {
                for (const Ref<IAPSectionUI>& section : object->GetAllInChildren<IAPSectionUI>(Search::All)) {
                    section->Init();
                }
            }
        }
        OnClick_Tab(TabType::Gold);
    }

    void OnClick_Tab(TabType type) {
        for (const TabType tab : {TabType::Gold, TabType::Gem, TabType::Other}) SetActive(tab, tab == type);
        UpdateTabColors(type);
    }

    void SetActive(TabType type, bool active) {
        for (const Ref<Object>& object : *packArrays[static_cast<size_t>(type)]) object->SetActive(active);
    }

    void UpdateTabColors(TabType type) {
        constexpr float kSeconds = 0.3f;
        const size_t active = static_cast<size_t>(type);
        for (size_t i = 0; i < tabImages.size(); ++i) {
            const bool isActive = i == active;
            if (i < tabTexts.size()) {
                Tween::Tint(tabTexts[i], isActive ? activeTextColor : defaultTextColor, kSeconds).With(Ease::InOutQuad);
            }
            tabImages[i]->SetPicture(isActive ? activeTabSprite : defaultTabSprite);
            const auto& icons = isActive ? activeTabsSpriteArray : defaultTabsSpriteArray;
            if (i < tabIconImages.size() && i < icons.size()) tabIconImages[i]->SetPicture(icons[i]);
        }
    }

private:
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
};

REGISTER_COMPONENT(StoreHandler);

}  // namespace

}  // namespace redoubt
