/*
 * Small reads and writes of the player's record: locale, named times, lost waves and the stored
 * state of a wave. Most of the setters change `State` in memory and then call `Save`. Wave states
 * are filed under the current level's name, so those methods act on whichever level is current
 * when they are called.
 */
#include "app/scenes/level_scene_manager.h"
#include "base/strings.h"
#include "state/game_state_manager.h"

namespace redoubt {
namespace {

constexpr int kMostLostWaves = 3;

// The lambda copies both numbers, so it stays valid after this function has returned.
auto IsOfLevel(int season, int level) {
    return [=](const SeasonLevelWave& loss) { return loss.season == season && loss.level == level; };
}

std::string WaveStateKey() {
    return LevelSceneManager::GetCurrentLevelName(true);
}

}  // namespace

void GameStateManager::SetLocaleCodeAndSave(std::string_view code) {
    State->LocaleCode = code;
    Save();
}

std::string GameStateManager::GetLocaleCode() {
    return State->LocaleCode;
}

std::string GameStateManager::GetInstalledVersionsAsString() {
    return Join(State->InstalledVersions, ">>");
}

void GameStateManager::isWatchedSeason4Poster() {
    State->isWatchedSeason4Poster = true;
    Save();
}

void GameStateManager::SetTime(const std::string& key, DateTime time) {
    State->TimeDict.Set(key, time.Ticks());
    Save();
}

std::optional<DateTime> GameStateManager::GetTime(std::string_view key) {
    const int64_t* ticks = State->TimeDict.Find(key);
    return ticks != nullptr ? std::optional(DateTime(*ticks)) : std::nullopt;
}

// A repeat of the same wave changes nothing and skips the save. A level holds at most three
// entries: with waves 2, 4 and 6 stored, losing at 8 overwrites the first one found and leaves 8,
// 4, 6.
void GameStateManager::AddToLoseLevel(int season, int level, int wave) {
    std::vector<SeasonLevelWave>& losses = State->loseLevels;
    const SeasonLevelWave loss{season, level, wave};
    if (std::ranges::count(losses, loss) > 0) return;
    if (std::ranges::count_if(losses, IsOfLevel(season, level)) < kMostLostWaves) {
        losses.push_back(loss);
    } else {
        *std::ranges::find_if(losses, IsOfLevel(season, level)) = loss;
    }
    Save();
}

void GameStateManager::ClearFromLevel(int season, int level) {
    std::erase_if(State->loseLevels, IsOfLevel(season, level));
    Save();
}

// Null when the level has no stored wave. The pointer leads into the record itself, so do not keep
// it across a change to the stored states.
const WaveState* GameStateManager::GetCurrentStoredWaveState() {
    return State->StoredWaveStates.Find(WaveStateKey());
}

void GameStateManager::AddOrUpdateWaveState(WaveState state) {
    State->StoredWaveStates.Set(WaveStateKey(), std::move(state));
    Save();
}

void GameStateManager::RemoveCurrentWaveState() {
    State->StoredWaveStates.Remove(WaveStateKey());
}

}  // namespace redoubt
