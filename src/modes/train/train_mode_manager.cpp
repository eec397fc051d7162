/*
 * Runs the train race on the record in the game's saved state. StartMode begins a race,
 * FrameUpdate moves the bots and ends it when time runs out, and ClaimReward pays and returns it
 * to NotStarted. The other methods record what the player does in between, and each change to the
 * race is followed by a save. TrainRace holds the rules; time is measured in device up-time.
 */
#include "modes/train/train_mode_manager.h"

#include <algorithm>

#include "app/analytics/log_manager.h"
#include "app/boot/device_up_time_manager.h"
#include "app/events/event_manager.h"
#include "app/game/game_manager.h"
#include "app/resources/common_resource_manager.h"
#include "app/scenes/level_scene_manager.h"
#include "app/screens/ui_manager.h"
#include "app/widgets/time_seconds.h"
#include "base/log.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "level/catalogue/remote_level_manager.h"
#include "meta/menu/ui_main_menu_script.h"
#include "modes/train/bot_name_manager.h"
#include "modes/train/train_mode_config.h"
#include "modes/train/train_race.h"
#include "online/notifications/notif_manager.h"
#include "online/profile/profile_manager.h"
#include "records/level_data.h"
#include "state/game_state_manager.h"

namespace redoubt {

REGISTER_COMPONENT(TrainModeManager);

namespace {

// The season numbers under which a station plays the level of an event or of a belt.
constexpr int kEventStation = -25;
constexpr int kBeltStation = -150;

void NameRacers(std::vector<TrainPlayerData>& racers) {
    std::vector<std::string> taken;
    for (TrainPlayerData& racer : racers) {
        // The names given so far go along with each request. The player comes first in the list,
        // so the bots' requests include the player's name.
        racer.Name = racer.IsUser ? ProfileManager::UserName() : BotNameManager::GetRandomName(taken);
        racer.AvatarIndex = racer.IsUser ? ProfileManager::GetCurrentAvatarId()
                                         : Random::Game().Range(0, SizeOf(CommonResourceManager::GetAllAvatars()));
        taken.push_back(racer.Name);
    }
}

void SelectLevel(const TrainLevelData& level) {
    GameManager::CurrentLevel = level.LevelNumber;
    switch (RemoteLevelManager::GetLevelData(level.Config).Mode) {
        case GameMode::Main:
            // The config counts levels through all seasons, while the game wants the number within
            // one. If a season had 10 levels, level 23 of season 2 would become 3.
            GameManager::CurrentLevel -= Season::kLevelCount * level.SeasonNumber;
            return GameManager::SetCurrentSeason(level.SeasonNumber);
        case GameMode::Event: return GameManager::SetCurrentSeason(kEventStation);
        case GameMode::ConveyorBelt: return GameManager::SetCurrentSeason(kBeltStation);
        case GameMode::Endless: return GameManager::SetCurrentSeason(SeasonNumbers::kTrain);
        default: return;
    }
}

}  // namespace

void TrainModeManager::Describe(Fields& fields) {
    FIELDS(_config);
}

const TrainModeConfig& TrainModeManager::GetConfig() {
    return *Instance->_config;
}

bool TrainModeManager::IsActive() {
    return GetConfig().IsActive;
}

int64_t TrainModeManager::DurationInSeconds() {
    return GetConfig().TrainModeDurationInSeconds;
}

// Turns negative once the race is over: a race of 3600 seconds begun 4000 seconds ago gives -400.
// CalculateBotData relies on this.
TimeSpan TrainModeManager::GetRemainingTime() {
    const TimeSpan elapsed = DeviceUpTimeManager::Now() - TimeSpan(GetPlayersData().StartTime2);
    return TimeSpan::FromSeconds(static_cast<double>(DurationInSeconds())) - elapsed;
}

// Returns the saved record itself, so changes made through it are kept by the next save. A call
// may also reset a race that cannot run, leaving no racers, so check the state before indexing
// them.
TrainModeData& TrainModeManager::GetPlayersData() {
    TrainModeData& race = GameStateManager::State->TrainModeData;
    // Whatever record the game has taken, from the save or the cloud, every reader of the race comes here first.
    if (race.State != TrainModeState::NotStarted && !TrainRace::CanRun(race, GetConfig())) {
        Log::Warning("The train race cannot be run as it was stored, so it will begin again");
        race.State = TrainModeState::NotStarted;
        race.PlayersData.clear();
    }
    return race;
}

int TrainModeManager::GetPlayerRank() {
    // The player is racer 0. Ranks start at 1, which is why lookups by rank subtract one.
    return TrainRace::RankOf(GetPlayersData(), 0);
}

Picture TrainModeManager::GetPlayerMedal(int rank) {
    return GetConfig().MedalIcons.at(rank - 1);
}

bool TrainModeManager::IsPlayerInFinalStation() {
    return TrainRace::IsInFinalStation(GetPlayerData());
}

void TrainModeManager::StartMode() {
    GameStateManager::AddTrain();
    UIMainMenuScript::initId = MainMenuScreenIds::Train;
    // Only a race in NotStarted is replaced. One that is running or still unclaimed stays as it
    // is, and the map just opens on it.
    if (TrainModeData& race = GetPlayersData(); race.State == TrainModeState::NotStarted) {
        race = TrainRace::Begin(GetConfig(), DeviceUpTimeManager::Now());
        NameRacers(race.PlayersData);
        GameStateManager::Save();
    }
    NotifManager::UpdateTrainNotifs();
    UIManager::Open(ScreenIds::UITrainMap);
}

void TrainModeManager::PlayStation() {
    const int station = GetPlayerData().StationIndex;
    const TrainLevelData& level = GetConfig().Levels.at(station);
    UIMainMenuScript::initId = MainMenuScreenIds::Train;
    RewardOfCurrentRound = level.Reward;
    // Sets the season and level number, so it must come before the level is loaded.
    SelectLevel(level);
    LogManager::TrainLevelStarted(station);
    LevelSceneManager::LoadGame(MainMode::Train);
}

void TrainModeManager::FrameUpdate() {
    if (GetPlayersData().State != TrainModeState::InProgress) return;
    // Tested before the rate limit below, so that the end is not held up by CalculateRate.
    if (GetRemainingTime() <= TimeSpan()) return FinishMode();
    if (Time::Now() - _lastTimeCalculation <= _config->CalculateRate) return;
    _lastTimeCalculation = Time::Now();
    CalculateBotData();
    EventManager::Fire(EventKeys::ON_TRAIN_DATA_REFRESH);
}

void TrainModeManager::CalculateBotData() {
    // Stops the bots at the race's end. If it ended 400 seconds ago, they move up to the moment
    // 400 seconds back; while time remains, overtime is 0 and they move up to now.
    const TimeSpan overtime = std::max(-GetRemainingTime(), TimeSpan());
    TrainRace::MoveBots(GetPlayersData(), GetConfig(), DeviceUpTimeManager::Now() - overtime);
    GameStateManager::Save();
}

void TrainModeManager::FinishMode() {
    CalculateBotData();  // The game may have been closed for the race's last hours.
    // From now on FrameUpdate returns at its first test, so the finish happens once, and
    // ClaimReward will accept the race.
    GetPlayersData().State = TrainModeState::Finished;
    GameStateManager::Save();
    EventManager::Fire(EventKeys::ON_TRAIN_DATA_REFRESH);  // An open map answers with the end screen.
    NotifManager::UpdateTrainNotifs();
}

void TrainModeManager::EndTimer() {
    if (IsPlayerInFinalStation()) {
        const int seconds = static_cast<int>(TimeSeconds::Instance->timer);
        int& best = GetPlayersData().PlayTimeInSeconds;
        // Keeps the shortest time in whole seconds. From -1, a run of 90.7 stores 90, then 75
        // replaces it, and a later 80 changes nothing.
        if (best < 0 || seconds < best) best = seconds;
    }
    GameStateManager::Save();
}

void TrainModeManager::PlayerWonLevel(int stars) {
    TrainRace::Advance(GetPlayerData(), stars);
    GameStateManager::Save();
}

void TrainModeManager::PlayerLostLevel() {
    --GetPlayerData().WagonsLeft;
    GameStateManager::Save();
}

void TrainModeManager::OnTrainArrived(int index) {
    TrainPlayerData& racer = GetPlayersData().PlayersData.at(index);
    // Makes both indexes equal, which marks the racer's last move as already drawn.
    racer.PreviousStationIndex = racer.StationIndex;
    GameStateManager::Save();
}

void TrainModeManager::ClaimReward() {
    TrainModeData& race = GetPlayersData();
    if (race.State != TrainModeState::Finished) return;
    // Changed before anything is paid, so a second call returns above. The racers stay in the
    // record, and GetPlayersData does not reset a race in NotStarted, so station and rank can
    // still be read below.
    race.State = TrainModeState::NotStarted;
    race.Rewarded = true;
    if (IsPlayerInFinalStation()) {
        const TrainReward& reward = GetConfig().Rewards.at(GetPlayerRank() - 1);
        GameManager::EarnToken(reward.TokenCount, "TrainModeReward");
        GameManager::EarnTrainTicket(reward.TicketCount);
    }
    GameStateManager::Save();
}

}  // namespace redoubt
