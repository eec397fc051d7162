#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/named_enum.h"

namespace redoubt {

class Fields;

NAMED_ENUM(TrainModeState, NotStarted, InProgress, Finished);

/// One racer.
struct TrainPlayerData {
    bool IsUser = false;
    std::string Name;
    int AvatarIndex = 0;
    /// Reserved in the save format.
    std::optional<std::string> Medal;
    /// Its track.
    int WaypointIndex = 0;
    int StationIndex = 0;
    /// It has won the level of the final station.
    bool IsFinished = false;
    /// The station that its train is drawn leaving.
    int PreviousStationIndex = 0;
    /// By station.
    std::vector<int> Stars;
    int WagonsLeft = 0;

    int GetStarCount() const;
    void Describe(Fields& fields);
};

/// The saved state of the current or last train race.
struct TrainModeData {
    TrainModeData();

    TrainModeState State = TrainModeState::NotStarted;
    bool Rewarded = false;
    /// The player first, then the bots.
    std::vector<TrainPlayerData> PlayersData;
    /// Reserved in the save format.
    DateTime LastUpdateTime;
    DateTime StartTime;
    /// Up-time ticks of the bots' last step and of the race's start.
    int64_t LastUpdateTime2 = 0;
    int64_t StartTime2 = 0;
    /// The best time at the final station; -1 for none.
    int PlayTimeInSeconds = 0;

    void Describe(Fields& fields);
};

}  // namespace redoubt
