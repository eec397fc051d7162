/*
 * Appends fresh records to a cell list, flat at height 0, and declares the conversion from a step
 * to its sides.
 */
#pragma once

#include <memory>

#include "level/board/road_tile.h"
#include "records/level_layout.h"
#include "tools/levels/compiler/text_map.h"

namespace redoubt::levels {

Sides SideOf(Spot step);

template <class Record>
Record& Place(CellList<Record>& list, Vec2 position) {
    // Each record has an allocation of its own, so the returned reference stays good when the list
    // grows.
    Record& record = *list.Cells.emplace_back(std::make_shared<Record>());
    record.Pos = Vec3(position, 0);
    return record;
}

}  // namespace redoubt::levels
