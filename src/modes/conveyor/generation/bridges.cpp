/*
 * Turns the cells where roads cross into bridges. Unsuitable crossings are dropped first, then
 * neighbours are joined into runs, upwards before across, and what is left gets a single bridge in
 * a random direction.
 */
#include "modes/conveyor/generation/bridges.h"

#include <algorithm>

#include "engine/scene/random.h"

namespace redoubt {

namespace {

constexpr MapCell kDeckUp{0, 1};
constexpr MapCell kDeckAcross{1, 0};

bool IsTwist(const RoadMap& map, MapCell cell) {
    for (const RoadMap::Road& road : map.roads) {
        for (size_t at = 1; at + 1 < road.size(); ++at) {
            if (road[at] == cell && cell - road[at - 1] != road[at + 1] - cell) return true;
        }
    }
    return false;
}

// The whole neighbouring rows and columns count, at any distance: a base at (3, 2) rules out (4,
// 9) but not (3, 5).
bool IsBesideBase(const RoadMap& map, MapCell cell) {
    return std::ranges::any_of(map.bases, [&](MapCell base) {
        return cell == base || std::abs(cell.x - base.x) == 1 || std::abs(cell.y - base.y) == 1;
    });
}

}  // namespace

std::vector<BridgeRun> PlaceBridges(const RoadMap& map, std::vector<MapCell> crossings) {
    std::erase_if(crossings, [&](MapCell cell) { return IsBesideBase(map, cell) || IsTwist(map, cell); });
    // The binary search needs this order, and erasing keeps it. It also brings the lowest or
    // leftmost cell of a run up first.
    std::ranges::sort(crossings);
    const auto isOpen = [&](MapCell cell) { return std::ranges::binary_search(crossings, cell); };

    std::vector<BridgeRun> bridges;
    for (const MapCell step : {kDeckUp, kDeckAcross}) {
        // Loops over a copy, since the body erases from the list.
        for (const MapCell first : std::vector(crossings)) {
            if (!isOpen(first) || !isOpen(first + step)) continue;
            BridgeRun& run = bridges.emplace_back(BridgeRun{first, step, 0});
            for (MapCell cell = first; std::erase(crossings, cell) > 0; cell = cell + step) ++run.length;
        }
    }
    for (const MapCell single : crossings)
        bridges.push_back({single, Random::Game().Range(0, 2) == 1 ? kDeckAcross : kDeckUp});
    return bridges;
}

}  // namespace redoubt
