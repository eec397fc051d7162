#pragma once

#include <functional>
#include <string>

#include "base/color.h"
#include "engine/scene/component.h"

namespace redoubt {

class Button;
class Image;
class Label;

/// Sinks a HUD button into the bar, or raises it again.
void SetSunk(Object& button, bool sunk);

/// A button that speeds the match up. It is only a look: `TopRightButtons` keeps the speed.
class SpeedButton : public Component {
public:
    /// The one button that cycles through the speeds. Its owner sets each look with `ShowSpeed` and `ResetView`.
    void Init(std::function<void()> onSpeedButtonClicked);
    /// A button for one speed. A tap gives it the pressed look before the owner is told.
    void Init(const std::string& valueSpeed, std::function<void()> onSpeedButtonClicked);

    /// The pressed look of the cycling form.
    void ShowSpeed(const std::string& speedText, Color buttonColor, Color textColor);
    void ResetView();
    void ResetView(const std::string& speedText, bool stateSpeedObj);
    void Hide() { root->SetActive(false); }

    void Describe(Fields& fields) override;

private:
    void Select(Color color);

    Ref<Button> btn;
    Ref<Image> imageBtn;
    Ref<Object> rectTransform;
    Ref<Object> root;
    /// The arrows, shown in place of a number.
    Ref<Object> speedObj;
    Ref<Label> speedTxt;
    Color activeColor;
    Color idleColor;
    bool selected = false;
};

}  // namespace redoubt
