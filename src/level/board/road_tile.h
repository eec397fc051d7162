#pragma once

#include <cstddef>

namespace redoubt {

/// The sides on which a piece of road or river goes on. From the lowest bit: east, north, west, south.
using Sides = unsigned;

/// The piece that joins some sides.
struct RoadTile {
    /// 0 for a straight, 1 for a turn, 2 for a three-way and 3 for a crossing.
    size_t shape = 0;
    float rotation = 0;

    /// A dead end is drawn as a straight.
    static RoadTile Joining(Sides sides);
};

}  // namespace redoubt
