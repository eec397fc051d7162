/*
 * Sums a racer's stars and sets up and describes the race's saved record.
 */
#include "modes/train/train_mode_data.h"

#include <numeric>

#include "base/fields.h"
#include "state/game_state_manager.h"

namespace redoubt {

int TrainPlayerData::GetStarCount() const {
    // Stars of 3, 2 and 0 give 5; an empty list gives 0.
    return std::accumulate(Stars.begin(), Stars.end(), 0);
}

void TrainPlayerData::Describe(Fields& fields) {
    FIELDS(IsUser, Name, AvatarIndex, Medal, WaypointIndex, StationIndex, IsFinished, PreviousStationIndex, Stars,
           WagonsLeft);
}

TrainModeData::TrainModeData()
    : LastUpdateTime2(GameStateManager::GetCurrentOsUpTime() * TimeSpan::kTicksPerMillisecond) {}

void TrainModeData::Describe(Fields& fields) {
    FIELDS(State, Rewarded, PlayersData, LastUpdateTime, StartTime, LastUpdateTime2, StartTime2, PlayTimeInSeconds);
}

}  // namespace redoubt
