#pragma once

#include "modes/conveyor/generation/road_map.h"

namespace redoubt {

/// A bridge over a row of crossings.
struct BridgeRun {
    /// The lowest or leftmost of them.
    MapCell first;
    /// Up or right.
    MapCell step;
    int length = 1;
};

/// One for each row of crossings, and for each single one. A crossing where a road turns gets none, nor does one in a
/// row or column beside a base.
std::vector<BridgeRun> PlaceBridges(const RoadMap& map, std::vector<MapCell> crossings);

}  // namespace redoubt
