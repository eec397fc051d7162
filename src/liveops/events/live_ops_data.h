#pragma once

#include <vector>

namespace redoubt {

/// One level of a live event.
struct EventLevel {
    /// Its number in its family of levels, by which its data is named.
    int index = 0;
};

/// A live event as remote configuration defines it.
struct LiveOpsData {
    int eventId = 0;
    /// Into `SceneManagerSO::Events`.
    int HangarIndex = 0;
    std::vector<EventLevel> levels;
};

}  // namespace redoubt
