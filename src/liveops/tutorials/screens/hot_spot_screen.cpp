#include "liveops/tutorials/screens/hot_spot_screen.h"

#include "base/numbers.h"
#include "engine/text/label.h"
#include "liveops/tutorials/widgets/tutorial_pointers.h"

namespace redoubt {

void HotSpotScreen::Describe(Fields& fields) {
    FIELDS(_steps, _hand, _text);
}

void HotSpotScreen::OnCreated() {
    _hand->onClick.Connect(this, &HotSpotScreen::OnHandClicked);
}

void HotSpotScreen::OnActivated() {
    WhileActive(ShowStep(0));
}

Task HotSpotScreen::ShowStep(int index) {
    _index = index;
    _hand->SetActive(false);
    _text->SetKey(_steps.at(index).Text);
    co_await RealSeconds(0.5f);  // Until what it points at has come to rest.
    _hand->Setup({.ObjectID = _steps.at(index).HotSpot, .Angle = _steps.at(index).Angle, .Scale = Vec2(0.8f)});
}

void HotSpotScreen::OnHandClicked() {
    const int step = _index + 1;
    if (step < SizeOf(_steps)) {
        WhileActive(ShowStep(step));
    } else {
        Close();
    }
    OnHotSpot(step);
}

}  // namespace redoubt
