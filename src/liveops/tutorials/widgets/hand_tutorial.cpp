#include "liveops/tutorials/widgets/hand_tutorial.h"

#include "engine/render/screen.h"
#include "engine/ui/button.h"

namespace redoubt {

REGISTER_COMPONENT(HandTutorial);
REGISTER_COMPONENT(TutorialButtonListener);

namespace {
constexpr float kLowShare = 0.2f;
}

void HandTutorial::Active(Vec2 position) {
    SetPosition(position);
    // The glove hangs below its fingertip, so near the bottom edge it reaches down from above instead.
    const Rect screen = Screen::Bounds();
    Host().SetLocalRotation(position.y < screen.min.y + kLowShare * screen.Size().y ? 180.f : 0.f);
    SetActive(true);
}

void TutorialButtonListener::OnStart() {
    const Ref<Button> button = Get<Button>();
    if (!button || std::exchange(_listens, true)) return;
    button->Clicked.Connect(this, &TutorialButtonListener::Invoke);
}

void TutorialButtonListener::OnTap(const PointerEvent&) {
    if (!Get<Button>()) Invoke();
}

void TutorialButtonListener::Invoke() const {
    if (_action) _action();
}

}  // namespace redoubt
