/*
 * Runs the shared course of these result banners: stop the play, let the derived class settle the
 * outcome, then leave for the scene that fits. Show is final and calls the private hooks Reward
 * and Report at a fixed point, so a derived banner supplies just that step. Each banner pauses the
 * camera under its own key, and its button handlers must release that same key.
 */
#include "modes/conveyor/results/card_play_banners.h"

#include "app/analytics/log_keys.h"
#include "app/analytics/log_manager.h"
#include "app/backend/backend_services_manager.h"
#include "app/game/game_manager.h"
#include "app/scenes/level_scene_manager.h"
#include "app/scenes/scene_names.h"
#include "app/screens/animation_keys.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_manager.h"
#include "engine/ui/button.h"
#include "level/camera/camera_controller.h"
#include "level/clock/tickmanager.h"
#include "level/match/level_manager.h"
#include "liveops/events/event_menu_global.h"
#include "meta/battery/battery_manager.h"
#include "modes/story/story_level_config_so.h"
#include "modes/story/story_sequence_manager.h"
#include "records/level_data.h"
#include "state/game_state_manager.h"
#include "state/progress/game_progress_manager.h"
#include "store/ads/ad_manager.h"

namespace redoubt {

namespace {

void ReturnToEvent() {
    EventMenuGlobal::OpenEventIndex = GameManager::CurrentEventIndex();
    LevelSceneManager::Load(SceneNames::EVENT_MENU);
}

/// Only the newest level tells it.
Asset<StorySequenceSO> EventWinStory() {
    const Asset<StoryLevelConfigSO> story = LevelManager::Instance->Config->StorySequence();
    // With a passed count of 5, level 4 still tells its story and level 3 does not.
    const bool isTold = story && StorySequenceManager::CanShowStory() &&
                        GameManager::CurrentLevel >= GameProgressManager::GetCurrentSeasonLevelPassedCount() - 1;
    return isTold ? story->Win : Asset<StorySequenceSO>();
}

}  // namespace

void CardPlayVictoryBanner::Describe(Fields& fields) {
    FIELDS(_ok);
}

void CardPlayVictoryBanner::OnCreated() {
    _ok->Clicked.Connect(this, &CardPlayVictoryBanner::OK);
}

void CardPlayVictoryBanner::Show() {
    AudioManager::Play("Night 1");
    BackendServicesManager::LogToCrashReports("Victory " + NameOf(GameManager::CurrentContentMode()));
    LevelManager::Instance->SoftenMusic();
    Tickmanager::SetPlaybackSpeed(0);
    CameraController::SetPause(PauseKeys::kVictoryBanner, true);
    // The derived class settles the outcome before the saved wave state is dropped and before
    // listeners hear of the victory.
    Reward();
    GameStateManager::RemoveCurrentWaveState();
    LogManager::Log(LogKeys::VICTORY_CONVEYOR_LEVEL);
    OnVictoryBannerShowed.Emit();
}

void CardPlayVictoryBanner::OK() {
    Close();
    CameraController::SetPause(PauseKeys::kVictoryBanner, false);
    switch (GameManager::CurrentContentMode()) {
        case ContentMode::Duel: return LevelSceneManager::Load(SceneNames::MULTIPLAYER_MENU);
        case ContentMode::ConveyorBelt: return ReturnToEvent();
        case ContentMode::ConveyorMode: return LevelSceneManager::Load(SceneNames::MAIN_MENU);
        // Other modes hand the main menu a win story, which is an empty asset when there is none
        // to tell.
        default: return LevelSceneManager::Load(SceneNames::MAIN_MENU, EventWinStory());
    }
}

void CardPlayGameOverBanner::Describe(Fields& fields) {
    FIELDS(_anim, _quit);
}

void CardPlayGameOverBanner::OnCreated() {
    _quit->Clicked.Connect(this, &CardPlayGameOverBanner::Quit);
}

void CardPlayGameOverBanner::Show() {
    Tickmanager::SetPlaybackSpeed(0);
    CameraController::SetPause(PauseKeys::kGameOverBanner, true);
    _anim->Trigger(AnimationKeys::Show);
    Report();
}

void CardPlayGameOverBanner::Quit() {
    CameraController::SetPause(PauseKeys::kGameOverBanner, false);
    // The victory screen chooses by content mode; here the one question is whether a live event is
    // being played.
    GameManager::IsInLiveEvent() ? ReturnToEvent() : LevelSceneManager::Load(SceneNames::MAIN_MENU);
    Close();
}

void CardPlayGameOverBanner::Restart() {
    // When the battery refuses, the banner stays open and the camera stays paused, so the player
    // can still quit.
    if (!BatteryManager::TryStartPlay()) return;
    CameraController::SetPause(PauseKeys::kGameOverBanner, false);
    AdManager::ShowInterstitial();
    LevelSceneManager::LoadGame(MainMode::Main);
    Close();
}

}  // namespace redoubt
