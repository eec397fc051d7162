/*
 * Runs a fixed lesson as a chain of steps in which StepIndex names the step that may come next.
 * FrameUpdate starts steps 1, 4, 7, 10, 12 and 14 once the match clock or the money reaches a
 * limit; the others are wired to buttons in OnCreated, OnStart and Step4. A step raises StepIndex
 * before it changes the screen, then either asks for a tap with the match held or lets the match
 * go on. OnStart takes the camera and the power-ups from the player, and GiveBackInput returns
 * them at Step15 or when the object is destroyed half-way.
 */
#include "liveops/tutorials/tutorial_manager.h"

#include "app/analytics/sinks.h"
#include "app/remote_config/game_remote_config.h"
#include "app/scenes/level_scene_manager.h"
#include "app/utilities/utilities.h"
#include "base/log.h"
#include "combat/cell_menus/collider_context_menu.h"
#include "combat/markers/normal_power_pointer.h"
#include "combat/power_ups/power_up_status_ui.h"
#include "combat/power_ups/power_up_timer.h"
#include "combat/turrets/turret_cell.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "level/camera/camera_controller.h"
#include "level/clock/tickmanager.h"
#include "level/hud/top_right_buttons.h"
#include "level/match/level_manager.h"
#include "liveops/tutorials/tutorial_object_id.h"
#include "liveops/tutorials/widgets/hand_tutorial.h"
#include "liveops/tutorials/widgets/hole_effects.h"
#include "liveops/tutorials/widgets/tap_relay.h"
#include "liveops/tutorials/widgets/tutorial_pointers.h"
#include "modes/story/story_sequence_manager.h"
#include "records/level_data.h"
#include "state/game_state_manager.h"

namespace redoubt {

REGISTER_COMPONENT(TutorialManager);

namespace {

/// Where step 9 sends the teleport: the marker over the road cell of this tutorial id.
constexpr char kTeleportRoad[] = "DirtRoadStraight Variant (5)";
/// Round enough to show the whole of the last step's button.
constexpr float kWideHoleRadius = 0.13f;
/// The camera stays where the step buttons were laid out.
constexpr char kCameraKey[] = "legacy-tutorial";

void Show(const Ref<Object>& object, bool shown = true) {
    if (object) object->SetActive(shown);
}

void Hide(const Ref<Object>& object) {
    Show(object, false);
}

/// Takes a finished step's button and text away.
void Leave(const Ref<Object>& button, const Ref<Object>& text) {
    Hide(button);
    Hide(text);
}

bool IsFinished() {
    return GameStateManager::State->Tutorial;
}

}  // namespace

void TutorialManager::Anchor::Describe(Fields& fields) {
    FIELDS(button, target);
}

void TutorialManager::Describe(Fields& fields) {
    FIELDS(level, Title, CoverUi, CoverSprite, Resume, step1, step2, step3, step4, step5, step6, step7, step8, step9,
           step10, step11, step12, step13, step14, step1Btn, step2Btn, step4Btn, step5Btn, step7Btn, step8Btn,
           step10Btn, step12Btn, step14Btn, anchors, coverContextMenu, hand);
}

void TutorialManager::OnCreated() {
    // Later lines may assume the right level and an unfinished lesson, since the object removes
    // itself otherwise.
    if (IsFinished() || LevelSceneManager::GetCurrentLevelName(false) != level) return Host().Destroy();
    if (!Instance) Instance = this;

    // A button leads to the step after its own, so step1Btn runs Step2. The button of step 4 is
    // absent because Step4 connects it to a tap that also works the turret.
    const std::pair<Ref<Object>, void (TutorialManager::*)()> buttons[] = {
        {step1Btn, &TutorialManager::Step2},   {step2Btn, &TutorialManager::Step3},
        {step5Btn, &TutorialManager::Step6},   {step7Btn, &TutorialManager::Step8},
        {step8Btn, &TutorialManager::Step9},   {step10Btn, &TutorialManager::Step11},
        {step12Btn, &TutorialManager::Step13}, {step14Btn, &TutorialManager::Step15},
    };
    for (const auto& [button, step] : buttons) {
        button->Get<TutorialButtonListener>()->Init([this, step] { (this->*step)(); });
    }
}

void TutorialManager::OnStart() {
    if (IsFinished() || GameRemoteConfig::IsTutorialBranchNew()) return;
    IsInTutorial = true;
    Show(Title);
    Show(Resume);
    cameraController = CameraController::Instance;
    CameraController::SetPause(kCameraKey, true);
    if (coverContextMenu) coverContextMenu->SetTakesTaps(false);
    Show(CoverSprite);
    SetCoverUi(true);
    LevelManager::Instance->OnMoneyChanged.Connect(this, &TutorialManager::moneyChange);
    // Seeds the sum that FrameUpdate compares with its limits, until moneyChange replaces it.
    money = LevelManager::Instance->Config->Money;

    topRight = TopRightButtons::Instance;
    const auto buttonOf = [](const Ref<PowerUpTimer>& timer) {
        const Ref<Object> use = timer ? timer->Host().Find("Use") : nullptr;
        return use ? use->Get<Button>() : nullptr;
    };
    const Ref<PowerUpStatusUI> bar = PowerUpStatusUI::Instance;
    _teleportTimer = bar ? bar->GetPowerupTimerByName("Teleport") : nullptr;
    teleportButton = buttonOf(_teleportTimer);
    mineButton = buttonOf(bar ? bar->GetPowerupTimerByName("Mine") : nullptr);
    if (teleportButton) {
        // The real power-up button and step7Btn both lead to Step8, which therefore has to bear
        // being called twice. The button stays locked until Step7.
        teleportButton->Clicked.Connect(this, &TutorialManager::Step8);
        teleportButton->SetInteractable(false);
    }
    if (mineButton) mineButton->SetInteractable(false);
    if (_teleportTimer) _teleportTimer->isTutorial = true;
}

void TutorialManager::FrameUpdate() {
    if (!IsInTutorial || StorySequenceManager::IsPlaying || GameRemoteConfig::IsTutorialBranchNew()) return;
    // The playback speed is a factor, so the clock stands still while a step holds the match at
    // speed 0.
    _timer += Utilities::SecondsOf(static_cast<float>(Tickmanager::PlaybackSpeed() * Tickmanager::howManyTicks));

    // The index makes each start happen once: at 2.1 seconds Step1 runs and sets the index to 2,
    // so this test fails in the next frame.
    if (StepIndex == 1 && _timer > 2) Step1();
    if (StepIndex == 4 && money >= 104) Step4();
    if (StepIndex == 7 && _timer >= 91) Step7();
    if (StepIndex == 10 && money >= 85) Step10();
    // Step10 sets the clock back to 0, so the 10 and 19 seconds of these two tests count from
    // there and not from the start of the match.
    if (StepIndex == 12 && _timer > 10) Step12();
    if (StepIndex == 14 && _timer > 19) Step14();
}

void TutorialManager::LateUpdate() {
    PlaceButtons();
}

void TutorialManager::PlaceButtons() {
    // A level that closes loses its camera before its lesson: the hot spots stay where they were, where they would
    // have gone to the corner of the window.
    if (!Camera::Main()) return;
    for (const Anchor& anchor : anchors) {
        if (!anchor.button->IsActive()) continue;
        // The turret that Step4 picked takes precedence over the anchor's id. If neither yields a
        // target, the button keeps its place.
        const bool onTurret = anchor.button == step4Btn && turret;
        const Ref<Object> target = onTurret ? Ref<Object>(turret->Host()) : TutorialObjectID::Find(anchor.target);
        if (target) anchor.button->SetPosition(ScreenPointOf(*target));
    }
}

void TutorialManager::PointAt(const Ref<Object>& button) {
    // A button that was hidden until now has not been moved with its target, so it must be placed
    // before the hand and the cover read its position.
    PlaceButtons();
    hand->Active(button->Position());
    OpenCoverAt(button);
}

void TutorialManager::OpenCoverAt(const Ref<Object>& button, float radius) {
    if (const Ref<HoleEffectUIFollower> hole = CoverUi->Get<HoleEffectUIFollower>())
        hole->SetTarget(button, 0, 0, radius);
}

void TutorialManager::Pause() {
    Tickmanager::SetPlaybackSpeed(0);
    _isStop = true;
}

void TutorialManager::Release() {
    // Pause keeps no record of the earlier speed, so the speed controls have to set it again.
    if (topRight) topRight->SetPlaybackSpeed();
    _isStop = false;
}

void TutorialManager::ResumeBtn() {
    if (_isStop) Tickmanager::SetPlaybackSpeed(0);
}

void TutorialManager::SetCoverUi(bool shown) {
    const Ref<HoleEffectUIFollower> hole = CoverUi->Get<HoleEffectUIFollower>();
    // A cover without the hole effect is switched on or off as a whole object.
    hole ? hole->StateActiveItem(shown) : Show(CoverUi, shown);
}

void TutorialManager::Ask(const Ref<Object>& button, const Ref<Object>& text) {
    // The button must be active before PointAt, because PlaceButtons passes over inactive ones.
    Show(button);
    Show(text);
    PointAt(button);
}

void TutorialManager::Hold() {
    SetCoverUi(true);
    Pause();
}

void TutorialManager::LetGo(const Ref<Object>& text) {
    Show(text);
    hand->Deactive();
    SetCoverUi(false);
    Release();
}

void TutorialManager::Step1() {
    StepIndex = 2;
    Ask(step1Btn, step1);
    // OnStart has already laid the cover over the interface, so a pause is enough here where later
    // steps call Hold. Step2 adds neither, as the match is still held.
    Pause();
}

void TutorialManager::Step2() {
    StepIndex = 3;
    Leave(step1Btn, step1);
    Ask(step2Btn, step2);
}

void TutorialManager::Step3() {
    StepIndex = 4;
    Leave(step2Btn, step2);
    LetGo(step3);
}

void TutorialManager::Step4() {
    StepIndex = 5;
    turret = TurretCell::AvailableTurrets.empty() ? nullptr : TurretCell::AvailableTurrets.front();
    Hide(step3);
    Hold();
    // Without a turret there is nothing to open, and step 5 is only a word about it.
    if (!turret) {
        Log::Warning("The older tutorial found no turret on the board.");
        // The index is already 5, so Step5 accepts this direct call, and Hold has stopped the
        // match for it.
        return Step5();
    }
    step4Btn->Get<OverrideSprite>()->clickEvent.Connect(this, [this] {
        // Step5 moves the index to 6, so a second tap on the button neither works the turret again
        // nor repeats the step.
        if (StepIndex != 5) return;
        if (turret) turret->Act();
        Step5();
    });
    Ask(step4Btn, step4);
}

void TutorialManager::Step5() {
    if (StepIndex != 5) return;
    StepIndex = 6;
    Leave(step4Btn, step4);
    Ask(step5Btn, step5);
}

void TutorialManager::Step6() {
    StepIndex = 7;
    // The menu that step 5 opened would take the player's next tap on the board.
    if (ColliderContextMenu::Instance) ColliderContextMenu::Instance->DeactiveCurrentContextMenu();
    Leave(step5Btn, step5);
    LetGo(step6);
}

void TutorialManager::Step7() {
    StepIndex = 8;
    if (_teleportTimer) _teleportTimer->ActiveMe();
    Hide(step6);
    Ask(step7Btn, step7);
    Hold();
    if (teleportButton) teleportButton->SetInteractable(true);
}

void TutorialManager::Step8() {
    // The first call finds _once false and sets it; a later one finds it true and leaves. The
    // index is tested first, so a tap before step 7 does not use up that single chance.
    if (StepIndex != 8 || std::exchange(_once, true)) return;
    StepIndex = 9;
    // The hot spot over the power-up stands in for it while the cover lies on the interface.
    Hide(step7Btn);
    // Dropping the reference skips the call below and also leaves this button out of
    // GiveBackInput.
    if (teleportButton && !teleportButton->IsRunning()) teleportButton = nullptr;
    // When the path cells are already active, the power-up is not clicked a second time.
    if (teleportButton && _teleportTimer && !_teleportTimer->IsPathCellsActivated) _teleportTimer->NewOnClicked();
    Hide(step7);
    Ask(step8Btn, step8);
}

void TutorialManager::Step9() {
    StepIndex = 10;
    // The marker's id is the road's id with a suffix, here "DirtRoadStraight Variant (5)-pointer".
    // If it is not found, the lesson still goes on to step 9's text, so the player is not held.
    const Ref<Object> marker = TutorialObjectID::Find(std::string(kTeleportRoad) + "-pointer");
    const Ref<NormalPowerPointer> pointer = marker ? marker->Get<NormalPowerPointer>() : nullptr;
    if (pointer) {
        pointer->Act(false);
    } else {
        Log::Warning("The older tutorial found no place for the teleport.");
    }
    Leave(step8Btn, step8);
    LetGo(step9);
}

void TutorialManager::Step10() {
    StepIndex = 11;
    // Restarts the clock for the limits of steps 12 and 14. It begins to run again when Step11
    // releases the match.
    _timer = 0;
    Hide(step9);
    Ask(step10Btn, step10);
    Hold();
}

void TutorialManager::Step11() {
    StepIndex = 12;
    Leave(step10Btn, step10);
    LetGo(step11);
    if (mineButton) mineButton->SetInteractable(true);
}

void TutorialManager::Step12() {
    StepIndex = 13;
    Hide(step11);
    Ask(step12Btn, step12);
    Hold();
}

void TutorialManager::Step13() {
    StepIndex = 14;
    Leave(step12Btn, step12);
    LetGo(step13);
}

void TutorialManager::Step14() {
    StepIndex = 15;
    Hide(step13);
    Show(step14Btn);
    Show(step14);
    // This step shows no hand, so it opens the cover itself instead of going through Ask, with a
    // radius of 0.13 in place of the usual 0.09.
    OpenCoverAt(step14Btn, kWideHoleRadius);
    Hold();
}

void TutorialManager::Step15() {
    StepIndex = 16;
    Leave(step14Btn, step14);
    Hide(Title);
    GiveBackInput();
    Hide(CoverSprite);
    SetCoverUi(false);
    Hide(Resume);
    Release();
    // The flag is set before the save so that the record on disk has it, and OnCreated then
    // removes the lesson the next time.
    GameStateManager::State->Tutorial = true;
    GameStateManager::Save();
    AttributionManager::SendFinishTutorial();
    // Must be cleared before the object goes, or OnDestroyed would give the input back a second
    // time.
    IsInTutorial = false;
    Host().Destroy();
}

// Undoes what OnStart took, and is used both by the normal end and by an early exit. Power-ups
// that were not found are passed over.
void TutorialManager::GiveBackInput() {
    CameraController::SetPause(kCameraKey, false);
    if (coverContextMenu) coverContextMenu->SetTakesTaps(true);
    if (_teleportTimer) _teleportTimer->OffTutorial();
    for (const Ref<Button>& button : {teleportButton, mineButton}) {
        if (button) button->SetInteractable(true);
    }
}

void TutorialManager::OnDestroyed() {
    // A player who leaves half-way finds the camera and the power-ups as they were in the next level.
    if (IsInTutorial) GiveBackInput();
}

}  // namespace redoubt
