#pragma once

#include <memory>

#include "level/data/level_layout.h"
#include "tools/levels/compiler/text_map.h"

namespace redoubt::levels {

/// The sides on which a piece of road or river goes on: one bit for each of `kSteps`.
using Sides = unsigned;

Sides SideOf(Spot step);

/// The piece that joins some sides.
struct Tile {
    /// 0 for a straight, 1 for a turn, 2 for a three-way and 3 for a crossing.
    size_t shape = 0;
    float rotation = 0;

    /// A dead end is drawn as a straight.
    static Tile Joining(Sides sides);
};

template <class Record>
Record& Place(CellList<Record>& list, Vec2 position) {
    Record& record = *list.Cells.emplace_back(std::make_shared<Record>());
    record.Pos = Vec3(position, 0);
    return record;
}

}  // namespace redoubt::levels
