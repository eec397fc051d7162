/*
 * Draws the pressed and idle looks of a speed button and passes its clicks on to the owner. The
 * first Init leaves the look to the owner, while the second also presses the button by itself. The
 * selected flag records whether it is sunk.
 */
#include "level/hud/speed_button.h"

#include "engine/animation/tween.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace redoubt {

REGISTER_COMPONENT(SpeedButton);

void SetSunk(Object& button, bool sunk) {
    Tween::MoveLocalY(button, sunk ? -10 : 0, 0.1f).With(Ease::InOutQuad);
}

void SpeedButton::Describe(Fields& fields) {
    FIELDS(btn, imageBtn, rectTransform, root, speedObj, speedTxt, activeColor, idleColor);
}

void SpeedButton::Init(std::function<void()> onSpeedButtonClicked) {
    ResetView("", true);
    btn->Clicked.Connect(this, std::move(onSpeedButtonClicked));
}

void SpeedButton::Init(const std::string& valueSpeed, std::function<void()> onSpeedButtonClicked) {
    ResetView(valueSpeed, false);
    // Connected before the owner's handler, so that an owner who turns the speed off again can
    // raise the button after it was pressed.
    btn->Clicked.Connect(this, [this] { Select(activeColor); });
    btn->Clicked.Connect(this, std::move(onSpeedButtonClicked));
}

void SpeedButton::ShowSpeed(const std::string& speedText, Color buttonColor, Color textColor) {
    speedObj->SetActive(false);
    speedTxt->SetText(speedText);
    speedTxt->SetColor(textColor);
    Select(buttonColor);
}

void SpeedButton::Select(Color color) {
    imageBtn->SetColor(color);
    selected = true;
    SetSunk(*rectTransform, true);
}

void SpeedButton::ResetView() {
    imageBtn->SetColor(idleColor);
    // Reads and clears the flag in one step, so a button that is already up starts no new
    // movement.
    if (std::exchange(selected, false)) SetSunk(*rectTransform, false);
}

void SpeedButton::ResetView(const std::string& speedText, bool stateSpeedObj) {
    speedObj->SetActive(stateSpeedObj);
    speedTxt->SetText(speedText);
    ResetView();
}

}  // namespace redoubt
