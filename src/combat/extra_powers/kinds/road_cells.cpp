/*
 * Lists the cells that a road power can target, taking the path cells if there are any and
 * otherwise working them out from the waypoints.
 */
#include "combat/extra_powers/kinds/road_cells.h"

#include <algorithm>

#include "app/utilities/utilities.h"
#include "base/numbers.h"
#include "level/board/empty_cell.h"
#include "level/board/path_cell.h"
#include "level/board/waypoint.h"

namespace redoubt {

std::vector<Ref<BaseCell>> RoadCells() {
    std::vector<Ref<BaseCell>> cells(PathCell::AvailablePaths.begin(), PathCell::AvailablePaths.end());
    if (!cells.empty()) return cells;
    for (const Ref<EmptyCell>& cell : EmptyCell::AvailableEmpties) {
        const auto crosses = [&](const Ref<Waypoint>& road) {
            for (int point = 0; point < SizeOf(road->Points); ++point) {
                if (Utilities::isEqual(road->GetPoint(point), cell->Position())) return true;
            }
            return false;
        };
        // The search stops at the first road that hits the cell, so a crossing of two roads adds
        // it once.
        if (std::ranges::any_of(Waypoint::Waypoints, crosses)) cells.emplace_back(cell);
    }
    return cells;
}

}  // namespace redoubt
