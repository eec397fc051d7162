/*
 * Opens the lesson on saving a wave when the match and the stored player state allow it, and turns
 * the taps on its hot spots into calls on the wave saver and the save dialog. `Show` is the way in
 * and records the lesson as seen. The steps themselves are run by the base class, which hands each
 * tapped step to `OnHotSpot`.
 */
#include "liveops/tutorials/save_wave_tutorial.h"

#include <algorithm>

#include "app/events/event_manager.h"
#include "app/game/game_manager.h"
#include "app/remote_config/game_remote_config.h"
#include "app/scenes/level_scene_manager.h"
#include "app/screens/ui_manager.h"
#include "level/save_wave/save_wave_dialogs.h"
#include "level/save_wave/wave_saver.h"
#include "level/waves/wave_spawner.h"
#include "state/game_state_manager.h"

namespace redoubt {

REGISTER_COMPONENT(SaveWaveTutorial);

bool SaveWaveTutorial::CanShowTutorial() {
    const GameState& player = *GameStateManager::State;
    if (player.SaveWaveTutorial || GameRemoteConfig::IsTutorialBranchNew()) return false;
    // Elsewhere the buttons that it points at are hidden, or the defeat screen is up.
    if (GameManager::CurrentContentMode() != ContentMode::Main || GameManager::MainMode == MainMode::Train ||
        UIManager::IsAnyUIOpen())
        return false;
    // Wave index 0 is too early; index 1 is the first that passes. One entry with this level's
    // name in `LevelSaveWave` makes the count 1 and also rules the lesson out.
    return WaveSpawner::Instance && WaveSpawner::Instance->GetCurrentWaveIndex() > 0 &&
           LevelSceneManager::GetCurrentLevelNumber() != 1 && !GameStateManager::IsSaveWaveFree() &&
           std::ranges::count(player.LevelSaveWave, LevelSceneManager::GetCurrentLevelName(false)) == 0;
}

// The flag is stored on opening, not on finishing, so a player who leaves the lesson halfway is
// not shown it again.
void SaveWaveTutorial::Show() {
    if (!CanShowTutorial()) return;
    UIManager::Open(ScreenIds::SaveWaveTutorial, ScreenLocationTypes::Tutorial);
    GameStateManager::State->SaveWaveTutorial = true;
    GameStateManager::Save();
}

void SaveWaveTutorial::OnActivated() {
    HotSpotScreen::OnActivated();
    IsShowing = true;
    WhileActive(PauseAfterAMoment());
    EventManager::SubscribeWhileActive(EventKeys::ON_START_LOAD_LEVEL, this, &SaveWaveTutorial::Close);
}

Task SaveWaveTutorial::PauseAfterAMoment() {
    // The player sees the heart go before the match stands still.
    co_await RealSeconds(0.5f);
    PauseMatch("save-wave-tutorial");
}

// Steps 1 and 3 open dialogs. Any other step acts on the save dialog, and does nothing if that is
// not open.
void SaveWaveTutorial::OnHotSpot(int step) {
    if (step == 1) return WaveSaver::Instance->OpenSaveDialog();
    if (step == 3) return WaveSaver::Instance->OpenLoadDialog();
    if (const auto dialog = UIManager::GetOpenUI<SaveWaveDialog>(ScreenIds::UISaveWaveDialogPopUp))
        dialog->OnSavedCheat();
}

}  // namespace redoubt
