#pragma once

#include "base/signal.h"
#include "engine/scene/component.h"

namespace redoubt {

class Animator;
class Button;
class TutorialArrow;
class TutorialDialog;
class TutorialFrame;
class TutorialHandV2;
class TutorialHole;
class TutorialOverlayButtons;
struct TutorialData;
struct TutorialGroupData;

/// All that a tutorial puts on the screen: its widgets, the sheet that keeps taps from the game, and the way to skip.
class TutorialStage : public Component {
public:
    /// The player has done what the shown step waits for.
    Signal<> StepSeen;
    Signal<> SkipClicked;

    /// Keeps all taps from the game, and shows the group's label and skip button if it has them.
    void BlockInput(const TutorialGroupData& group);
    void UnblockInput();
    bool IsInputBlocked() const;

    void Show(const TutorialData& step, bool hasOverlayButtons);
    /// Everything that points goes at once, and the dialog begins to leave.
    void EndStep(bool isNextDialogNew);
    void HideDialog();

    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    Ref<TutorialDialog> dialog;
    Ref<TutorialHandV2> hand;
    Ref<TutorialHole> tutorialHole;
    Ref<TutorialArrow> arrow;
    Ref<TutorialFrame> frame;
    Ref<Button> inputListener;
    Ref<Button> inputBlocker;
    Ref<Button> skipButton;
    Ref<Animator> tutorialInProgress;
    Ref<TutorialOverlayButtons> tutorialOverlayButtons;
    bool _waitsForHand = false;
};

}  // namespace redoubt
