/*
 * Applies the saved volumes at the start and gives the scenes that need it their `Core`.
 * `Initialize` reads `GameStateManager::State` at once, so the state must be loaded before it.
 * From then on each loaded scene passes through `OnSceneLoaded`. The season getters stand apart
 * from this and consult the season data only while the remote configuration makes the seasons
 * changeable.
 */
#include "app/game/game_manager.h"

#include "app/remote_config/game_remote_config.h"
#include "app/scenes/level_scene_manager.h"
#include "app/scenes/scene_names.h"
#include "base/strings.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/scene.h"
#include "meta/campaign/seasons_config.h"
#include "state/game_state_manager.h"
#include "state/progress/game_progress_manager.h"

namespace redoubt {

REGISTER_COMPONENT(GameManager);

namespace {

/// A run that lasts this long counts as the player's first session.
constexpr float kSessionSeconds = 5;

/// A duel's scene brings all that it needs itself.
bool TakesCore(const std::string& scene) {
    // The first three are matched as parts of the name, so variants of those scenes are left out
    // too; the last must match whole.
    return !Contains(scene, SceneNames::MAIN_MENU) && !Contains(scene, SceneNames::LEVEL_EDITOR) &&
           !Contains(scene, SceneNames::DUEL_SCENE_HEADER) && scene != SceneNames::PRIVACY_POLICY;
}

void NoteFirstSession() {
    GameStateManager::State->FirstSession = true;
    GameStateManager::Save();
}

}  // namespace

void GameManager::Describe(Fields& fields) {
    FIELDS(Core);
}

void GameManager::Initialize() {
    SetVolume();
    Scene::OnLoaded().Connect(this, &GameManager::OnSceneLoaded);
    After(this, kSessionSeconds, NoteFirstSession);
}

void GameManager::OnSceneLoaded(const std::string& sceneName) {
    const bool takesCore = TakesCore(sceneName);
    // Listeners hear of the scene before its `Core` exists.
    OnSceneStarted().Emit(takesCore);
    if (takesCore) Core.Create();
}

Signal<bool>& GameManager::OnSceneStarted() {
    // Never destroyed, so listeners may connect or disconnect at any time, even during exit.
    static auto& started = *new Signal<bool>;
    return started;
}

void GameManager::SetVolume() {
    const GameState& state = *GameStateManager::State;
    AudioMixer::Shared().SetDecibels(AudioMixer::kMusic, AudioMixer::ToDecibels(state.MusicVolume));
    AudioMixer::Shared().SetDecibels(AudioMixer::kSound, AudioMixer::ToDecibels(state.SoundVolume));
}

int GameManager::GetCurrentSeasonNumber() {
    if (!GameRemoteConfig::GetIsChangeableSeaseon()) return _currentSeason;
    // One is taken off the data's number: 3 there gives 2 here.
    return LevelSceneManager::GetSeasonData(_currentSeason).SeasonNumber - 1;
}

// Starts from the season in the progress record, not from `_currentSeason`.
int GameManager::GetCurrentSeasonIndex() {
    const int reached = GameProgressManager::CurrentSeasonIndex();
    return GameRemoteConfig::GetIsChangeableSeaseon() ? LevelSceneManager::GetSeasonData(reached).SeasonNumber
                                                      : reached;
}

}  // namespace redoubt
