/*
 * Turns the player's buttons into one playback speed and runs the pause menu. The chosen speed,
 * the pause button and the menu each keep a factor of their own, and SetPlaybackSpeed hands their
 * product to the clock, so it must be called after a change to any of them. With an opponent
 * present the two pause factors stay at 1 and the match runs on behind the menu. Resuming folds
 * the menu away; restarting and leaving load another scene instead.
 */
#include "level/hud/top_right_buttons.h"

#include "app/analytics/log_manager.h"
#include "app/backend/backend_services_manager.h"
#include "app/events/event_manager.h"
#include "app/game/game_manager.h"
#include "app/localization/text_localizer.h"
#include "app/remote_config/game_remote_config.h"
#include "app/scenes/level_scene_manager.h"
#include "app/scenes/scene_names.h"
#include "app/screens/ui_manager.h"
#include "combat/cell_menus/collider_context_menu.h"
#include "engine/audio/audio_manager.h"
#include "engine/frame.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "level/camera/camera_controller.h"
#include "level/clock/tickmanager.h"
#include "level/hud/speed_button.h"
#include "level/match/opponent.h"
#include "liveops/events/event_menu_global.h"
#include "liveops/tutorials/tutorial_manager.h"
#include "liveops/tutorials/tutorial_manager_v2.h"
#include "meta/battery/battery_manager.h"
#include "modes/train/train_mode_manager.h"
#include "store/ads/ad_manager.h"

namespace redoubt {

REGISTER_COMPONENT(TopRightButtons);

namespace {

constexpr int kFast = 2;
constexpr int kFastest = 4;
constexpr float kFoldedMenuScale = 0.3f;
constexpr float kMenuSeconds = 0.2f;

bool IsTrainRace() {
    return GameManager::MainMode == MainMode::Train;
}

/// A duel goes on behind the pause menu: the bot's runs at its own pace, and two people's at the server's.
bool MayHoldTheMatch() {
    return !Opponent::Instance;
}

bool RestartCostsEnergy() {
    return GameManager::CurrentModeInfo().costsEnergy;
}

}  // namespace

void TopRightButtons::Describe(Fields& fields) {
    FIELDS(PauseBtn, _imgPause, _pausedSign, activeColors, speedTextColors, speedButton2X, speedButton4X, SettingBtn,
           PauseMenu, allPauseStuffRectTransform, _titleText, _resumeText, _resumeBtn, _restartBtn, restartText,
           _exitBtn, _exitText);
}

void TopRightButtons::OnCreated() {
    Instance = this;
    // Kept before any press can recolour the image, as OnPauseButtonPressed puts this colour back.
    _speedDefaultColor = _imgPause->GetColor();
    PauseBtn->Clicked.Connect(this, &TopRightButtons::OnPauseButtonPressed);
    SettingBtn->Clicked.Connect(this, &TopRightButtons::OnSettingButtonClicked);
    _resumeBtn->Clicked.Connect(this, &TopRightButtons::ResumeBtn);
    _restartBtn->Clicked.Connect(this, &TopRightButtons::RestartBtn);
    _exitBtn->Clicked.Connect(this, &TopRightButtons::ExitBtn);
    SetUpSpeedButtons();
}

void TopRightButtons::OnActivated() {
    EventManager::SubscribeWhileActive(EventKeys::ON_BACK_BUTTON_PRESSED, this, &TopRightButtons::OnBackButtonPressed);
    Frame::OnFocusChanged().Connect(Activation(), [this](bool hasFocus) { OnFocusChanged(hasFocus); });
}

void TopRightButtons::SetPlaybackSpeed() const {
    Tickmanager::SetPlaybackSpeed(GetPlaybackSpeed());
}

void TopRightButtons::DisableForAi() {
    PauseBtn->SetActive(false);
    // OpenPauseMenu sets only whether this button can be pressed, not whether it is active, so
    // opening the menu doesn't bring it back.
    _restartBtn->SetActive(false);
    speedButton2X->Hide();
    speedButton4X->Hide();
}

void TopRightButtons::SetUpSpeedButtons() {
    isSeparateButtons = GameRemoteConfig::IsSeparateBtnSpeed();
    if (!isSeparateButtons) {
        // In the cycling form the first button stands for every speed and the second is not
        // needed.
        speedButton2X->Init([this] { CycleGameSpeed(); });
        speedButton4X->Hide();
        return;
    }
    speedButton2X->Init("2X", [this] {
        // The pressed button has already taken its own look, so only the other one has to be
        // raised here.
        speedButton4X->ResetView();
        SetGameSpeed(kFast);
    });
    speedButton4X->Init("4X", [this] {
        speedButton2X->ResetView();
        SetGameSpeed(kFastest);
    });
}

void TopRightButtons::SetGameSpeed(int speed) {
    // Pressing 2X at speed 2 goes back to 1. ResetSpeed also raises the button, which sank on the
    // same click.
    if (_speedValue == speed) return ResetSpeed();
    ChangeSpeed(speed);
}

void TopRightButtons::CycleGameSpeed() {
    // Successive presses give 2, 4 and then 1 again.
    if (_speedValue >= kFastest) return ResetSpeed();
    ChangeSpeed(_speedValue * 2);
    // Worked out from the new speed: 2 gives step 0 and 4 gives step 1. The button's colour sits
    // one place further on because entry 0 of activeColors belongs to the pause button. So that
    // list needs three entries and speedTextColors two, or at() throws.
    const int step = _speedValue == kFast ? 0 : 1;
    speedButton2X->ShowSpeed(Format("x{0}", int{_speedValue}), activeColors.at(step + 1), speedTextColors.at(step));
}

void TopRightButtons::ResetSpeed() {
    ChangeSpeed(1);
    ResetSpeedUI();
}

void TopRightButtons::ChangeSpeed(int speed) {
    _speedValue = static_cast<uint8_t>(speed);
    BackendServicesManager::LogToCrashReports(Format("Speed Btn {0}x", speed));
    AudioManager::Play(speed == 1 ? "fast ui off" : "fast ui");
    // Sends the product and not the bare speed, so a speed chosen while the pause button is down
    // takes effect only later: 4 * 0 * 1 is still 0.
    SetPlaybackSpeed();
}

void TopRightButtons::ResetSpeedUI() {
    // The cycling button goes back to its arrows without text, the separate ones to their fixed
    // labels.
    if (!isSeparateButtons) return speedButton2X->ResetView("", true);
    speedButton2X->ResetView("2X", false);
    speedButton4X->ResetView("4X", false);
}

void TopRightButtons::OnPauseButtonPressed() {
    // The factor still holds the state before this press: 1 means that the match was running and
    // the button is now going down.
    const bool pressed = _pausedValue == 1;
    BackendServicesManager::LogToCrashReports(pressed ? "Pause Btn" : "Unpause Btn");
    AudioManager::Play(pressed ? "Pause" : "Unpause");
    _imgPause->SetColor(pressed ? activeColors.at(0) : _speedDefaultColor);
    SetSunk(PauseBtn->Host(), pressed);
    _pausedValue = pressed && MayHoldTheMatch() ? 0 : 1;
    // Follows the factor and not the press, so the sign stays hidden when an opponent keeps the
    // match going.
    _pausedSign->SetActive(_pausedValue == 0);
    SetPlaybackSpeed();
}

void TopRightButtons::OnSettingButtonClicked() {
    BackendServicesManager::LogToCrashReports("Settings Btn");
    OpenPauseMenu();
    if (MayHoldTheMatch()) _settingValue = 0;
    SetPlaybackSpeed();
    AudioManager::Play("Pause");
}

void TopRightButtons::OpenPauseMenu() {
    CameraController::SetPause(PauseKeys::kPauseMenu, true);
    PauseMenu->SetActive(true);
    // Stops a folding movement still under way, whose last step would hide the menu that has just
    // been opened.
    _menuTween.Cancel();
    allPauseStuffRectTransform->SetLocalScale(kFoldedMenuScale);
    // Real time is needed because the match's own clock is stopped while the menu is open.
    _menuTween = Tween::Scale(allPauseStuffRectTransform, 1, kMenuSeconds).With(Ease::InOutQuad).InRealTime();

    // A duel goes on behind the menu, and its heading must not tell the player otherwise.
    const bool holds = MayHoldTheMatch();
    _titleText->SetKey(holds ? "GAME_PAUSED" : "GAME_PAUSEDMENU_RUNNING");
    _resumeText->SetKey(holds ? "GAME_PAUSEDMENU_RESUME" : "GAME_PAUSEDMENU_RETURN");
    _exitText->SetKey(IsTrainRace() ? "SURRENDER" : "GAME_PAUSEDMENU_EXIT");
    const char* price = GameManager::CurrentSeason() < 0 ? R"( <sprite="Battery" index=0>)" : "";
    // The text is given as a function, so the translation is looked up whenever the label asks for
    // it. The captured pointer stays valid because it points to a string literal.
    restartText->SetWording(
        [price] { return TextLocalizer::GetStringFromMainTable("GAME_PAUSEDMENU_RESTART") + price; });
    _restartBtn->SetInteractable(!IsTrainRace());
}

// Shared by resume, restart and exit. It frees the camera but neither hides the menu nor touches
// the clock; ResumeBtn does both itself.
void TopRightButtons::LeavePauseMenu() {
    AudioManager::Play("Unpause");
    CameraController::SetPause(PauseKeys::kPauseMenu, false);
}

void TopRightButtons::ResumeBtn() {
    BackendServicesManager::LogToCrashReports("Pause Resume Btn");
    LeavePauseMenu();
    _menuTween.Cancel();
    _menuTween = Tween::Scale(allPauseStuffRectTransform, kFoldedMenuScale, kMenuSeconds)
                     .With(Ease::InOutQuad)
                     .InRealTime()
                     .Then(this, [this] { PauseMenu->SetActive(false); });
    // Lifts only the menu's own hold. If the pause button was down before the menu opened, its
    // factor is still 0 and the match stays paused.
    _settingValue = 1;
    SetPlaybackSpeed();
}

void TopRightButtons::RestartBtn() {
    BackendServicesManager::LogToCrashReports("Pause Restart Btn");
    // Tested before anything else, so a refusal leaves the menu open and the match as it was.
    // Modes without an energy cost never ask the battery.
    if (RestartCostsEnergy() && !BatteryManager::TryStartPlay()) return;
    LeavePauseMenu();
    AdManager::ShowInterstitial();
    LevelSceneManager::LoadGame(MainMode::Main);
    LogManager::ResetLevel();
    if (GameManager::CurrentModeInfo().logsLevel) LogManager::LevelEnd("restart");
}

void TopRightButtons::ExitBtn() {
    BackendServicesManager::LogToCrashReports("Pause Exit Btn");
    LeavePauseMenu();
    AdManager::ShowInterstitial();
    LogManager::LevelEnd("leave");
    LogManager::SurrenderLevel();

    // The first branch that fits decides where the player lands, so a train race is handled ahead
    // of any duel or live event.
    if (IsTrainRace()) {
        TrainModeManager::EndTimer();
        // Leaving a race counts as losing the level, in line with the exit button's SURRENDER
        // wording.
        TrainModeManager::PlayerLostLevel();
        LevelSceneManager::Load(SceneNames::MAIN_MENU);
        UIManager::Open(ScreenIds::UITrainMap);
    } else if (GameManager::CurrentContentMode() == ContentMode::Duel) {
        LevelSceneManager::Load(SceneNames::MULTIPLAYER_MENU);
    } else if (GameManager::IsInLiveEvent()) {
        // Stored ahead of the load, so that the index is in place by the time the event menu comes
        // up.
        EventMenuGlobal::OpenEventIndex = GameManager::CurrentEventIndex();
        LevelSceneManager::Load(SceneNames::EVENT_MENU);
    } else {
        LevelSceneManager::Load(SceneNames::MAIN_MENU);
    }
}

void TopRightButtons::OnBackButtonPressed() {
    // During this tutorial the key does nothing at all, not even close a menu.
    if (TutorialManagerV2::IsActive()) return;
    // A cell's menu lies in front of the match: the key closes it, as a tap beside it does, before it pauses.
    if (const Ref<ColliderContextMenu>& sheet = ColliderContextMenu::Instance; sheet && sheet->Menu) {
        return sheet->DeactiveCurrentContextMenu();
    }
    if (!PauseMenu->IsActive()) return OnSettingButtonClicked();
    ResumeBtn();
    // The older tutorial has a resume step of its own, which must follow when the menu is closed
    // with the key.
    if (TutorialManager::Instance && TutorialManager::Instance->IsInTutorial) TutorialManager::Instance->ResumeBtn();
}

void TopRightButtons::OnFocusChanged(bool hasFocus) {
    // Losing the focus opens the menu only over a bare match. An advertisement takes the focus
    // itself and is left out for that reason. Regaining it changes nothing, so the player resumes
    // by hand.
    if (hasFocus || TutorialManagerV2::IsActive() || PauseMenu->IsActive() || UIManager::IsAnyUIOpen() ||
        UIManager::isAdShow)
        return;
    OnSettingButtonClicked();
}

}  // namespace redoubt
