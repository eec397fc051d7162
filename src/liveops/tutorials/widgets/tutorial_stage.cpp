#include "liveops/tutorials/widgets/tutorial_stage.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "liveops/tutorials/tutorial_config.h"
#include "liveops/tutorials/widgets/tutorial_dialog.h"
#include "liveops/tutorials/widgets/tutorial_overlay_buttons.h"
#include "liveops/tutorials/widgets/tutorial_pointers.h"

namespace redoubt {

REGISTER_COMPONENT(TutorialStage);

void TutorialStage::Describe(Fields& fields) {
    FIELDS(dialog, hand, tutorialHole, arrow, frame, inputListener, inputBlocker, skipButton, tutorialInProgress,
           tutorialOverlayButtons);
}

void TutorialStage::OnCreated() {
    inputListener->Clicked.Connect(this, [this] { StepSeen.Emit(); });
    hand->onClick.Connect(this, [this] {
        if (_waitsForHand) StepSeen.Emit();
    });
    skipButton->Clicked.Connect(this, [this] { SkipClicked.Emit(); });
    // A tap that goes nowhere draws the eye to the reason, and to the way out.
    inputBlocker->Clicked.Connect(this, [this] {
        tutorialInProgress->Trigger("in");
        skipButton->Get<Animator>()->Trigger("in");
    });
}

void TutorialStage::BlockInput(const TutorialGroupData& group) {
    inputBlocker->SetActive(true);
    tutorialInProgress->SetActive(group.TutorialInProgressLabel);
    skipButton->SetActive(group.Skipable);
}

void TutorialStage::UnblockInput() {
    inputBlocker->SetActive(false);
    tutorialInProgress->SetActive(false);
    skipButton->SetActive(false);
    tutorialOverlayButtons->SetInteractable(false);
}

bool TutorialStage::IsInputBlocked() const {
    return inputBlocker->Host().IsActive();
}

void TutorialStage::Show(const TutorialData& step, bool hasOverlayButtons) {
    tutorialOverlayButtons->SetInteractable(hasOverlayButtons);
    if (step.DialogData.Has) dialog->Setup(step.DialogData);
    if (step.HandData.Has) hand->Setup(step.HandData);
    if (step.ArrowData.Has) arrow->Setup(step.ArrowData);
    if (step.FrameData.Has) frame->Setup(step.FrameData);
    if (step.CameraData.Has) TutorialCamera::Setup(step.CameraData);
    if (step.HoleData.Has) tutorialHole->Setup(step.HoleData);
    _waitsForHand = step.SeenAction == TutorialSeenAction::PointerTap;
    inputListener->SetActive(!_waitsForHand);
}

void TutorialStage::EndStep(bool isNextDialogNew) {
    dialog->Exit(isNextDialogNew);
    hand->SetActive(false);
    tutorialHole->SetActive(false);
    arrow->SetActive(false);
    frame->SetActive(false);
    inputListener->SetActive(false);
}

void TutorialStage::HideDialog() {
    dialog->SetActive(false);
}

}  // namespace redoubt
