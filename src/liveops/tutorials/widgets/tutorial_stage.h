#pragma once

#include <optional>

#include "base/signal.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "engine/ui/anchor.h"

namespace redoubt {

class Animator;
class Box;
class Button;
class TutorialArrow;
class TutorialDialog;
class TutorialFrame;
class TutorialHandV2;
class TutorialHole;
class TutorialInputBlocker;
class TutorialOverlayButtons;
struct TutorialArrowData;
struct TutorialCameraData;
struct TutorialData;
struct TutorialDialogData;
struct TutorialFrameData;
struct TutorialGroupData;
struct TutorialHandData;
struct TutorialHoleData;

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

    /// What the step's records say, in the order dialog, hand, arrow, frame, camera, hole.
    void Show(const TutorialData& step, bool hasOverlayButtons);
    /// From `Show` to `EndStep`: a step is before the player, not merely waiting for its delay.
    bool IsShowingStep() const { return _isShowingStep; }
    void ShowDialog(const TutorialDialogData& data);
    void ShowHand(const TutorialHandData& data);
    void ShowArrow(const TutorialArrowData& data);
    void ShowFrame(const TutorialFrameData& data);
    /// Glides the board's camera; nothing of it shows.
    void MoveCamera(const TutorialCameraData& data);
    void ShowHole(const TutorialHoleData& data);
    /// Everything that points goes at once, and the dialog begins to leave.
    void EndStep(bool isNextDialogNew);
    void HideDialog();
    void HideHand();
    void HideHole();
    void HideArrow();
    void HideFrame();
    /// Takes the second skip button away again, if a tap on the blocker brought it.
    void HideSkip2Button();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void LateUpdate() override;

private:
    void OnInputBlockerPointerDown();
    void OnInputBlockerPointerUp();
    /// A quick tap on the blocker, which is likely a player who wonders why nothing happens.
    void OnClick_InputBlocker();
    Task HideSkip2ButtonLater();
    /// Where the skip buttons cover nothing that the screen under them needs.
    void PlaceSkipButtons();

    Ref<TutorialDialog> dialog;
    Ref<TutorialHandV2> hand;
    Ref<TutorialHole> tutorialHole;
    Ref<TutorialArrow> arrow;
    Ref<TutorialFrame> frame;
    Ref<Button> inputListener;
    Ref<TutorialInputBlocker> inputBlocker;
    Ref<Button> skipButton;
    /// Unseen and out of reach but for a while after a quick tap on the blocker.
    Ref<Button> skipButton2;
    /// Holds both skip buttons, at its margins from the top right.
    Ref<Box> skipPlace;
    Insets skipPlaceInMatch, skipPlaceElsewhere;
    /// Where the skip buttons stand now: over the match or over a screen.
    std::optional<bool> _skipPlacedInMatch;
    Ref<Animator> tutorialInProgress;
    Ref<TutorialOverlayButtons> tutorialOverlayButtons;
    bool _waitsForHand = false;
    bool _isShowingStep = false;
    bool _skipable = false;
    bool skipButton2In = false;
    /// Unscaled seconds of the last press on the blocker.
    double inputBlockerTimer = 0;
    Task _skipButton2Out;
};

}  // namespace redoubt
