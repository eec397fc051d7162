/*
 * Drives the waiting overlay and an icon that turns by the real clock.
 */
#include "app/dialogs/waiting.h"

#include "engine/scene/time.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"

namespace redoubt {

REGISTER_COMPONENT(Waiting);
REGISTER_COMPONENT(WaitingIcon);

namespace {
constexpr float kStepDegrees = 30;
constexpr float kStepSeconds = 0.05f;
}  // namespace

void Waiting::Describe(Fields& fields) {
    FIELDS(_title, _cancelBtn);
}

void Waiting::Show(const std::string& title, bool isCancelable, std::function<void()> onCanceled) {
    _title->SetText(title);
    _cancelBtn->SetActive(isCancelable);
    // Otherwise a second `Show` would leave the earlier action connected, and one click would run
    // both.
    _cancelBtn->Clicked.DisconnectAll();
    if (!onCanceled) return;
    _cancelBtn->Clicked.Connect(this, [this, onCanceled = std::move(onCanceled)] {
        onCanceled();
        Finish();
    });
}

void WaitingIcon::FrameUpdate() {
    if (Time::RealNow() <= _nextTurn) return;
    _nextTurn = Time::RealNow() + kStepSeconds;
    // Twelve steps make a full turn. `fmod` keeps the angle from growing: -330 less 30 gives -360,
    // which becomes 0.
    Host().SetLocalRotation(std::fmod(Host().LocalRotation() - kStepDegrees, 360.0f));
}

}  // namespace redoubt
