#include "liveops/tutorials/widgets/tutorial_stage.h"

#include "app/screens/ui_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/time.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "level/match/level_manager.h"
#include "liveops/tutorials/tutorial_config.h"
#include "liveops/tutorials/widgets/tutorial_dialog.h"
#include "liveops/tutorials/widgets/tutorial_overlay_buttons.h"
#include "liveops/tutorials/widgets/tutorial_pointers.h"

namespace redoubt {

/// The sheet that keeps taps from the game while a tutorial runs. It tells how long each press lasted.
class TutorialInputBlocker : public Control {
public:
    Signal<> PointerDown;
    Signal<> PointerUp;

    void OnPointerDown(const PointerEvent& event) override {
        Control::OnPointerDown(event);
        PointerDown.Emit();
    }
    void OnPointerUp(const PointerEvent& event) override {
        Control::OnPointerUp(event);
        PointerUp.Emit();
    }
};

REGISTER_COMPONENT(TutorialInputBlocker);
REGISTER_COMPONENT(TutorialStage);

namespace {

/// A longer press on the blocker is someone who rests a finger on the screen.
constexpr double kQuickTapSeconds = 0.2;
constexpr float kSkipButton2Seconds = 2;

void SetReachable(Button& button, bool reachable) {
    const Ref<Group> group = button.Get<Group>();
    group->SetInteractable(reachable);
    group->SetBlocking(reachable);
}

}  // namespace

void TutorialStage::Describe(Fields& fields) {
    FIELDS(dialog, hand, tutorialHole, arrow, frame, inputListener, inputBlocker, skipButton, skipButton2, skipPlace,
           skipPlaceInMatch, skipPlaceElsewhere, tutorialInProgress, tutorialOverlayButtons);
}

void TutorialStage::OnCreated() {
    inputListener->Clicked.Connect(this, [this] { StepSeen.Emit(); });
    hand->onClick.Connect(this, [this] {
        if (_waitsForHand) StepSeen.Emit();
    });
    for (const Ref<Button>& skip : {skipButton, skipButton2})
        skip->Clicked.Connect(this, [this] { SkipClicked.Emit(); });
    SetReachable(*skipButton2, false);
    inputBlocker->PointerDown.Connect(this, &TutorialStage::OnInputBlockerPointerDown);
    inputBlocker->PointerUp.Connect(this, &TutorialStage::OnInputBlockerPointerUp);
}

// A screen may come or go while a lesson runs: the story before the first level is still closing when its lesson
// begins, and the shop opens over the match in the middle of another.
void TutorialStage::LateUpdate() {
    if (skipButton->Host().IsActive()) PlaceSkipButtons();
}

void TutorialStage::OnInputBlockerPointerDown() {
    inputBlockerTimer = Time::RealNow();
}

void TutorialStage::OnInputBlockerPointerUp() {
    if (Time::RealNow() - inputBlockerTimer < kQuickTapSeconds) OnClick_InputBlocker();
}

// A tap that goes nowhere draws the eye to the reason, and to the way out.
void TutorialStage::OnClick_InputBlocker() {
    tutorialInProgress->Trigger("in");
    if (skipButton2In) return;
    if (_skipable) {
        SetReachable(*skipButton2, true);
        skipButton2->Get<Animator>()->Trigger("in");
    }
    _skipButton2Out = HideSkip2ButtonLater();
    skipButton2In = true;
}

Task TutorialStage::HideSkip2ButtonLater() {
    co_await RealSeconds(kSkipButton2Seconds);
    HideSkip2Button();
}

void TutorialStage::HideSkip2Button() {
    if (!std::exchange(skipButton2In, false)) return;
    _skipButton2Out.Cancel();
    if (!_skipable) return;
    SetReachable(*skipButton2, false);
    skipButton2->Get<Animator>()->Trigger("out");
}

void TutorialStage::BlockInput(const TutorialGroupData& group) {
    inputBlocker->SetActive(true);
    tutorialInProgress->SetActive(group.TutorialInProgressLabel);
    _skipable = group.Skipable;
    skipButton->SetActive(_skipable);
    skipButton2->SetActive(_skipable);
    PlaceSkipButtons();
}

void TutorialStage::PlaceSkipButtons() {
    // A screen over the match, such as the shop, has its own top bar.
    const bool isMatchInView = LevelManager::Instance && !UIManager::IsAnyUIOpen();
    if (std::exchange(_skipPlacedInMatch, isMatchInView) == isMatchInView) return;
    // The menus' top bars run the other way in a right-to-left language, and so does the gap in them; the match's
    // buttons stay where they are.
    skipPlace->SetMirror(!isMatchInView);
    for (const Ref<Button>& skip : {skipButton, skipButton2}) Box::Of(skip->Host()).SetMirror(!isMatchInView);
    skipPlace->SetMargins(isMatchInView ? skipPlaceInMatch : skipPlaceElsewhere);
}

void TutorialStage::UnblockInput() {
    inputBlocker->SetActive(false);
    tutorialInProgress->SetActive(false);
    HideSkip2Button();
    skipButton->SetActive(false);
    skipButton2->SetActive(false);
    tutorialOverlayButtons->SetInteractable(false);
}

bool TutorialStage::IsInputBlocked() const {
    return inputBlocker->Host().IsActive();
}

void TutorialStage::Show(const TutorialData& step, bool hasOverlayButtons) {
    PlaceSkipButtons();
    tutorialOverlayButtons->SetInteractable(hasOverlayButtons);
    if (step.DialogData.Has) ShowDialog(step.DialogData);
    if (step.HandData.Has) ShowHand(step.HandData);
    if (step.ArrowData.Has) ShowArrow(step.ArrowData);
    if (step.FrameData.Has) ShowFrame(step.FrameData);
    if (step.CameraData.Has) MoveCamera(step.CameraData);
    if (step.HoleData.Has) ShowHole(step.HoleData);
    _waitsForHand = step.SeenAction == TutorialSeenAction::PointerTap;
    inputListener->SetActive(!_waitsForHand);
    _isShowingStep = true;
}

void TutorialStage::ShowDialog(const TutorialDialogData& data) {
    dialog->Setup(data);
}

void TutorialStage::ShowHand(const TutorialHandData& data) {
    hand->Setup(data);
}

void TutorialStage::ShowArrow(const TutorialArrowData& data) {
    arrow->Setup(data);
}

void TutorialStage::ShowFrame(const TutorialFrameData& data) {
    frame->Setup(data);
}

void TutorialStage::MoveCamera(const TutorialCameraData& data) {
    TutorialCamera::Setup(data);
}

void TutorialStage::ShowHole(const TutorialHoleData& data) {
    tutorialHole->Setup(data);
}

void TutorialStage::EndStep(bool isNextDialogNew) {
    dialog->Exit(isNextDialogNew);
    HideHand();
    HideHole();
    HideArrow();
    HideFrame();
    inputListener->SetActive(false);
    _isShowingStep = false;
}

void TutorialStage::HideHand() {
    hand->SetActive(false);
}

void TutorialStage::HideHole() {
    tutorialHole->SetActive(false);
}

void TutorialStage::HideArrow() {
    arrow->SetActive(false);
}

void TutorialStage::HideFrame() {
    frame->SetActive(false);
}

void TutorialStage::HideDialog() {
    dialog->SetActive(false);
}

}  // namespace redoubt
