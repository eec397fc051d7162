/*
 * Runs the defeat screen from the moment a match is lost until another scene is requested. Show
 * stops the match, takes a camera pause under its own key and picks the buttons that fit the mode:
 * the train's row or the campaign's, with a revive or without. Each way out gives that camera
 * pause back before it loads anything, Restart and Quit through Leave, Revive by itself. The mode
 * is read from GameManager at each step and not kept here, so one screen serves the campaign, its
 * duels and the train race.
 */
#include "level/results/game_over_banner.h"

#include "app/analytics/log_manager.h"
#include "app/backend/backend_services_manager.h"
#include "app/game/game_manager.h"
#include "app/scenes/level_scene_manager.h"
#include "app/scenes/scene_names.h"
#include "app/screens/animation_keys.h"
#include "app/screens/ui_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_manager.h"
#include "engine/ui/button.h"
#include "level/camera/camera_controller.h"
#include "level/clock/tickmanager.h"
#include "level/match/level_manager.h"
#include "level/save_wave/wave_saver.h"
#include "level/waves/wave_spawner.h"
#include "modes/story/story_level_config_so.h"
#include "modes/train/train_mode_manager.h"
#include "records/level_data.h"
#include "state/progress/game_progress_manager.h"
#include "store/ads/ad_manager.h"
#include "store/ads/adv_reward_button.h"
#include "store/ads/rewarded_ads_manager.h"

namespace redoubt {

REGISTER_COMPONENT(GameOverBanner);

namespace {

bool IsTrainRace() {
    return GameManager::MainMode == MainMode::Train;
}

/// Once for each attempt, and only with a cleared wave to go back to.
bool IsLostDuel() {
    return GameManager::CurrentContentMode() == ContentMode::Duel;
}

// The wave index counts from 0, so a defeat in the first wave offers no revive, while one at index
// 1 can. Show asks this twice, to light exactly one of the two rows.
bool CanRevive() {
    return !IsTrainRace() && !IsLostDuel() && !WaveSaver::loadedRevive &&
           WaveSpawner::Instance->GetCurrentWaveIndex() > 0 && RewardedAdsManager::IsOn("Revive");
}

}  // namespace

void GameOverBanner::Describe(Fields& fields) {
    FIELDS(_restartButtons, _quitButtons, _buttons, _trainButtons, RestartButton, withRevive, withoutRevive, _anim,
           rewardButton);
}

void GameOverBanner::OnCreated() {
    RestartButton->Clicked.Connect(this, &GameOverBanner::Restart);
    for (const Ref<Button>& button : _restartButtons) button->Clicked.Connect(this, &GameOverBanner::Restart);
    for (const Ref<Button>& button : _quitButtons) button->Clicked.Connect(this, &GameOverBanner::Quit);
}

// A duel cannot be restarted, so both kinds of restart button are hidden for it. They are set in
// either direction on each activation, so nothing carries over from an earlier match.
void GameOverBanner::OnActivated() {
    RestartButton->SetActive(!IsLostDuel());
    for (const Ref<Button>& button : _restartButtons) button->SetActive(!IsLostDuel());
    rewardButton->Initialize([this](bool isEnd) { Revive(isEnd); }, "Revive_ad");
    rewardButton->Activate();
}

void GameOverBanner::Show() {
    BackendServicesManager::LogToCrashReports("Gameover");
    AudioManager::Play("Wrong decision 1");
    Tickmanager::SetPlaybackSpeed(0);
    _anim->Trigger(AnimationKeys::Show);
    CameraController::SetPause(PauseKeys::kGameOverBanner, true);
    LogManager::GameOver();
    LogManager::LevelEnd("lose");

    _trainButtons->SetActive(IsTrainRace());
    _buttons->SetActive(!IsTrainRace());
    if (IsTrainRace()) ReportLostRace();
    withRevive->SetActive(CanRevive());
    withoutRevive->SetActive(!CanRevive());
}

// The wagons are counted after the loss has been reported, so whatever that report changes is
// already in the number. With none left the race's restart buttons stay visible but cannot be
// pressed.
void GameOverBanner::ReportLostRace() {
    TrainModeManager::EndTimer();
    TrainModeManager::PlayerLostLevel();
    for (const Ref<Button>& button : _restartButtons)
        button->SetInteractable(TrainModeManager::GetPlayerData().WagonsLeft > 0);
}

// An advertisement that was broken off changes nothing here: the match stays stopped, the screen
// stays open, and the player can still choose another way on.
void GameOverBanner::Revive(bool isEnd) {
    if (!isEnd) return UIManager::ShowBasicDialog(Wording::Of("REVIVE_ONCLOSED_AD"));
    CameraController::SetPause(PauseKeys::kLoadSaveWave, false);
    CameraController::SetPause(PauseKeys::kGameOverBanner, false);
    // Raised before LoadGame, so the flag is in place when the new match starts.
    WaveSaver::loadRevive = true;
    Close();
    LogManager::Revive();
    LevelSceneManager::LoadGame(MainMode::Main);
}

void GameOverBanner::Leave() {
    CameraController::SetPause(PauseKeys::kGameOverBanner, false);
    AdManager::ShowInterstitial();
}

void GameOverBanner::Restart() {
    Leave();
    LevelSceneManager::LoadGame(GameManager::MainMode);
    if (GameManager::MainMode == MainMode::Main) {
        LogManager::ResetLevel();
        LogManager::LevelEnd("restart");
    }
    Close();
}

void GameOverBanner::Quit() {
    Leave();
    if (IsTrainRace()) {
        Close();
        LevelSceneManager::Load(SceneNames::MAIN_MENU);
        UIManager::Open(ScreenIds::UITrainMap);
    } else if (GameManager::MainMode == MainMode::Main) {
        LoadMenu(IsLostDuel() ? SceneNames::MULTIPLAYER_MENU : SceneNames::MAIN_MENU);
    }
}

// Levels count from 0 and are compared with the number already passed. With 5 passed, a defeat at
// level 5 tells the story, and one at level 4, won before, does not. An empty asset stands for no
// story.
void GameOverBanner::LoadMenu(const std::string& name) {
    const Asset<StoryLevelConfigSO> story = LevelManager::Instance->Config->StorySequence();
    const bool isTold = story && !LevelSceneManager::GetCurrentSeasonInfo().DisableStory &&
                        GameManager::CurrentLevel >= GameProgressManager::GetCurrentSeasonLevelPassedCount();
    LevelSceneManager::Load(name, isTold ? story->Lose : Asset<StorySequenceSO>());
    Close();
}

}  // namespace redoubt
