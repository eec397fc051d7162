/*
 * Works out the player's progress from the record and adds to it. One half reads the campaign's
 * seasons by index; the other acts on the record that `CurrentSeason` picks from the mode in play.
 * `RequiredSeason` turns a missing record into an exception for the methods that cannot do without
 * one. `AddNewSeasonAndSave` saves by itself, whereas `UpdateStarList` leaves that to its caller.
 */
#include "state/progress/game_progress_system.h"

#include "app/analytics/log_manager.h"
#include "app/events/event_manager.h"
#include "app/game/game_manager.h"
#include "base/format.h"
#include "base/numbers.h"
#include "level/catalogue/remote_level_manager.h"
#include "liveops/events/live_ops_data_manager.h"
#include "modes/conveyor/conveyor_mode_data.h"
#include "modes/duel/duel_season.h"
#include "modes/endless/endless_data.h"
#include "modes/train/train_season.h"
#include "records/level_data.h"
#include "state/game_state_manager.h"
#include "state/progress/scene_manager_so.h"

namespace redoubt {
namespace {

// Null for an index out of range, which includes the -1 that stands for the newest season when
// none is open. The pointer leads into the vector, so adding a season can leave it dangling.
Season* CampaignSeason(int index) {
    std::vector<Season>& seasons = GameStateManager::State->Seasons;
    return IsIndexOf(seasons, index) ? &seasons[index] : nullptr;
}

// Pads the number to three digits: 7 gives `Level-007`.
std::string LevelName(int number) {
    return Format("Level-{0:000}", number);
}

}  // namespace

int GameProgressSystem::CurrentSeasonIndex() {
    return SizeOf(GameStateManager::State->Seasons);
}

int GameProgressSystem::TotalStarCount() {
    return GameStateManager::State->CampaignStars();
}

int GameProgressSystem::GetSeasonLevelStars(int seasonIndex) {
    const Season* season = CampaignSeason(seasonIndex);
    return season != nullptr ? season->StarCount() : 0;
}

int GameProgressSystem::GetSeasonLevelPassedCount(int seasonIndex) {
    const Season* season = CampaignSeason(seasonIndex);
    return season != nullptr ? season->PassedCount() : 0;
}

int GameProgressSystem::GetLastSeasonLevelStars() {
    return GetSeasonLevelStars(CurrentSeasonIndex() - 1);
}

int GameProgressSystem::GetLastSeasonLevelPassedCount() {
    return GetSeasonLevelPassedCount(CurrentSeasonIndex() - 1);
}

// Earlier seasons count in full, whatever was passed in them. In the second season with 4 levels
// passed, the result is `kLevelCount` + 5. With no season open, `last` is -1 and `at` throws.
int GameProgressSystem::GetLastLevelNumber() {
    const int last = CurrentSeasonIndex() - 1;
    return last * Season::kLevelCount + GameStateManager::State->Seasons.at(last).PassedCount() + 1;
}

std::string GameProgressSystem::GetLastLevelName() {
    return LevelName(GetLastLevelNumber());
}

LevelData GameProgressSystem::GetLastLevelConfig() {
    return RemoteLevelManager::GetLevelData(LevelName(std::max(GetLastLevelNumber() - 1, 1)));
}

void GameProgressSystem::AddNewSeasonAndSave() {
    Season season;
    // The number of open seasons is also the next one's index. Past the last configured season
    // `at` throws, before anything has been changed.
    SceneManagerSO::Get().GetSeason().at(CurrentSeasonIndex()).Seed(season);
    // Makes a list that exists though it is empty, which is what `IsCurrentsSeasonHasAnyLevelStar`
    // asks about.
    season.LevelStars.Create();
    AddTo(GameStateManager::State->SoftCurrency, season.Money);
    GameStateManager::State->Seasons.push_back(std::move(season));
    GameStateManager::Save();
    // Fired once the season is in the record and saved, so `CurrentSeasonIndex` already counts it
    // for the listeners.
    EventManager::Fire(EventKeys::ON_GAME_MODE_CHANGE);
    EventManager::Fire(EventKeys::ON_ADD_SEASON);
    LogManager::SeasonFinished();
}

Season* GameProgressSystem::CurrentSeason() {
    GameState& state = *GameStateManager::State;
    // Train is told by the main mode, so it has to be checked before the content mode picks some
    // other record.
    if (GameManager::MainMode == MainMode::Train) return state.Train.Get();
    switch (GameManager::CurrentContentMode()) {
        case ContentMode::Main: return CampaignSeason(GameManager::CurrentSeason());
        case ContentMode::Duel: return state.Duel.Get();
        case ContentMode::Endless: return state.Endless.Get();
        case ContentMode::ConveyorMode: return state.ConveyorMode.Get();
        // Both leave the switch for the live event's record below.
        case ContentMode::Event:
        case ContentMode::ConveyorBelt: break;
    }
    return LiveOpsDataManager::CurrentRecord();
}

Season& GameProgressSystem::RequiredSeason() {
    Season* season = CurrentSeason();
    if (season == nullptr) throw std::logic_error("the player has no record for " + CurrentSeasonString());
    return *season;
}

std::string GameProgressSystem::CurrentSeasonString() {
    if (GameManager::IsInLiveEvent()) return "event" + std::to_string(LiveOpsDataManager::CurrentRecordIndex());
    if (GameManager::CurrentContentMode() == ContentMode::Duel) return "duel";
    return "main" + std::to_string(GameManager::CurrentSeason());
}

bool GameProgressSystem::IsCurrentsSeasonHasAnyLevelStar() {
    const Season* season = CurrentSeason();
    return season != nullptr && season->LevelStars.Exists();
}

int GameProgressSystem::GetCurrentSeasonLevelPassedCount() {
    return RequiredSeason().PassedCount();
}

LevelFinishedInfo GameProgressSystem::UpdateStarList(int index, int star) {
    if (GameManager::CurrentModeInfo().playsCards) return {};

    LogManager::LevelStars(star);
    std::vector<uint8_t>& stars = RequiredSeason().LevelStars;
    // An index past the end means a first pass. The stars are appended, so levels have to be
    // passed in order: with 3 entries, index 3 lands in its own place, but index 5 would land
    // there too.
    if (index >= SizeOf(stars)) {
        stars.push_back(static_cast<uint8_t>(star));
        LogManager::LevelVictory(star);
        return {.NewLevel = true, .NewRecord = true, .FirstTime = true};
    }
    const int previous = stars.at(index);
    // A worse replay leaves the stars as they were. With 1 before and 3 now, 3 is stored as a new
    // record; with 3 before and 2 now, 3 stays and there is no record.
    stars.at(index) = static_cast<uint8_t>(std::max(previous, star));
    return {.NewRecord = star > previous, .PreviousStar = previous};
}

int GameProgressSystem::GetHangerWeaponUnlockedLevel(std::string_view weaponName) {
    return SizeOf(RequiredSeason().HangarTurrets.At(weaponName));
}

}  // namespace redoubt
