#pragma once

#include <string>
#include <vector>

#include "records/level_layout.h"
#include "tools/levels/compiler/text_map.h"

namespace redoubt::levels {

/// The way of one path along the roads.
struct Route {
    /// Every cell up to the base: from out of sight, or from where a carrier lands.
    std::vector<Spot> cells;
    bool startsAtLanding = false;
    /// The first cell that the enemies walk: those before it are road drawn on out of sight.
    size_t walkFrom = 0;

    /// The shortest way through the marks, such as "A 1 2", and on to the base. It never turns back, and goes straight
    /// over crossings and bridges.
    static Route Through(const TextMap& map, const std::string& marks);

    /// Where it starts, turns and ends, and a stub beyond the base.
    std::vector<Vec2> Points() const;
    /// The flight of the carrier that lands at its start.
    PersonnelCarrierData CarrierFlight(const TextMap& map) const;
};

/// A flight from out of sight, over the cells and on to the base.
std::vector<Vec2> AirLane(const TextMap& map, std::vector<Vec2> over);

}  // namespace redoubt::levels
