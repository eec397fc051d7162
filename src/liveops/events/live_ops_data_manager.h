#pragma once

#include "liveops/events/live_ops_data.h"

namespace redoubt {

/// The live events that are on offer to this player.
class LiveOpsDataManager {
public:
    /// In the order of the remote list.
    static inline std::vector<LiveOpsData> data;

    /// The selected event. Throws when there is none.
    static const LiveOpsData& GetCurrentData();
    /// An event is selected, and has the current level.
    static bool isEventAvailable();
    /// That level counts this.
    static bool CheckMode(EventObjectiveType objective);
};

}  // namespace redoubt
