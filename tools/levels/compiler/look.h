#pragma once

#include <string>
#include <vector>

#include "base/fields.h"
#include "records/cell_kinds.h"

namespace redoubt::levels {

/// What a sign of the legend puts on the map: one of the obstacles, or one of the decorations.
struct Thing {
    std::vector<ObstacleType> obstacle;
    std::vector<MiscType> scenery;
    /// The block of signs that one of them takes.
    int width = 1;
    int height = 1;
    float scale = 1;
    float rotation = 0;
    /// Whether a cleared obstacle makes room for turrets.
    bool frees = true;

    void Describe(Fields& fields) { FIELDS(obstacle, scenery, width, height, scale, rotation, frees); }
};

/// The cells that a theme draws a map with: data/level/_looks.
struct Look {
    BackgroundType ground{};
    BaseType base{};
    BridgeType bridge{};
    TunnelType tunnel{};
    /// A straight, a turn, a three-way and a crossing.
    std::array<PathType, 4> roads{};
    OrderedMap<std::string, Thing> legend;

    /// What grows by itself on open land: in the woods, in their depths, and between them.
    std::vector<MiscType> woods;
    std::vector<MiscType> deepWoods;
    std::vector<MiscType> strays;
    /// How much of the land far from the field is wooded, from 0 to 1.
    float wooded = 0;

    void Describe(Fields& fields) {
        FIELDS(ground, base, bridge, tunnel, roads, legend, woods, deepWoods, strays, wooded);
    }
};

}  // namespace redoubt::levels
