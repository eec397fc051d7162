/*
 * Finds the ways that enemies take: on foot along the road signs, or by air over given cells.
 * Route::Through walks from the entry to each mark in turn and on to the base, then draws the road
 * out to the edge of the ground if the entry lies on the map's edge. Points and CarrierFlight work
 * from the cells that it found, while AirLane needs only the map and the cells to fly over.
 */
#include "tools/levels/compiler/routes.h"

#include <algorithm>
#include <deque>
#include <map>

namespace redoubt::levels {
namespace {

/// Enemies escape before they have gone this far past the base.
constexpr float kStubLength = 2;
/// A carrier is large, and must not be seen to appear.
constexpr float kCarrierRoom = 3;

/// A walker on the road. The heading is zero before its first step.
struct Stride {
    Spot spot;
    Spot heading;

    auto operator<=>(const Stride&) const = default;
};

bool MayStep(const TextMap& map, Stride from, Spot step) {
    const char here = map.At(from.spot);
    const bool mustGoStraight = here == Sign::kCrossing || here == Sign::kTunnel || Sign::IsBridge(here);
    // Step and heading add up to zero only for a turn back. A zero heading therefore leaves every
    // direction open, except on a cell that must be passed straight, where it allows none.
    if (mustGoStraight ? step != from.heading : step + from.heading == Spot{}) return false;
    return Sign::IsRoad(map.At(from.spot + step));
}

/// The strides after `start`, up to the mark.
std::deque<Stride> Walk(const TextMap& map, Stride start, char mark) {
    // The heading is part of the key because it decides the next steps: a crossing can be passed
    // once in each direction. The start is entered as its own origin, so the search does not take
    // it again.
    std::map<Stride, Stride> cameFrom{{start, start}};
    // First in, first out: the first stride to reach the mark has taken the fewest steps. The
    // order of kSteps settles ties, so the same map gives the same way.
    for (std::deque<Stride> open{start}; !open.empty(); open.pop_front()) {
        const Stride here = open.front();
        if (map.At(here.spot) == mark) {
            std::deque<Stride> way;
            for (Stride back = here; back != start; back = cameFrom.at(back)) way.push_front(back);
            return way;
        }
        for (const Spot step : kSteps) {
            const Stride next{here.spot + step, step};
            if (MayStep(map, here, step) && cameFrom.emplace(next, here).second) open.push_back(next);
        }
    }
    Refuse("no road leads from ({}, {}) to '{}'", start.spot.x, start.spot.y, mark);
}

/// The way off the map from a cell on its edge; in a corner, the preferred one.
std::optional<Spot> WayOut(const TextMap& map, Spot spot, Spot preferred) {
    // For a road from (0, 3) to (0, 4) the preferred step is down, which stays on the map, so the
    // way out is west.
    for (const Spot step : {preferred, kWest, kEast, kNorth, kSouth}) {
        if (!map.Contains(spot + step)) return step;
    }
    return std::nullopt;
}

// The direction must not be zero, or the loop would not leave the reach.
Vec2 OutOfSight(const TextMap& map, Vec2 from, Vec2 direction) {
    while (map.Reach().Contains(from + 0.5f)) from += direction;
    return from + direction;
}

Vec2 StubAfter(const std::vector<Vec2>& points) {
    // Rounding keeps the stub on whole cells: from (0, 0) to (3, 4) it adds (1.2, 1.6), rounded to
    // (1, 2), and ends at (4, 6).
    return points.back() + glm::round(glm::normalize(points.back() - points[points.size() - 2]) * kStubLength);
}

}  // namespace

Route Route::Through(const TextMap& map, const std::string& marks) {
    // "A 1 2" becomes "A12@". With no marks at all the base comes first, and is refused as an
    // entry.
    std::string stops = marks + Sign::kBase;
    std::erase(stops, ' ');
    if (!Sign::IsEntry(stops[0])) Refuse("a path starts at an entry, A to F");

    Stride here{map.Find(stops[0]), {}};
    Route route{{here.spot}};
    for (const char mark : stops.substr(1)) {
        for (const Stride& stride : Walk(map, here, mark)) {
            route.cells.push_back(stride.spot);
            // The next leg starts with the heading of this one, so the way cannot turn back at a
            // mark either.
            here = stride;
        }
    }
    const std::optional<Spot> out = WayOut(map, route.cells[0], route.cells[0] - route.cells.at(1));
    route.startsAtLanding = !out;
    while (out && map.Ground().Contains((route.cells[0] + *out).Middle())) {
        route.cells.insert(route.cells.begin(), route.cells[0] + *out);
        // Cells are added outwards, so those out of reach come last and end up in front. Their
        // count is then the index of the first cell within reach.
        if (!map.ReachOnFoot().Contains(route.cells[0].Middle())) ++route.walkFrom;
    }
    return route;
}

std::vector<Vec2> Route::Points() const {
    std::vector<Vec2> points{cells.at(walkFrom).Corner()};
    for (size_t at = walkFrom + 1; at + 1 < cells.size(); ++at) {
        // Cells (0, 0), (1, 0), (2, 0), (2, 1) give the points (0, 0), (2, 0), (2, 1) and the
        // stub's end, (2, 3).
        if (cells[at] - cells[at - 1] != cells[at + 1] - cells[at]) points.push_back(cells[at].Corner());
    }
    points.push_back(cells.back().Corner());
    points.push_back(StubAfter(points));
    return points;
}

// Meant for a route with startsAtLanding, whose first cell is the entry itself. On a map of 16 by
// 9, a landing at (3.5, 2.5) is lower left, so the carrier comes from the upper right and leaves
// to the lower left.
PersonnelCarrierData Route::CarrierFlight(const TextMap& map) const {
    const Vec2 landing = cells[0].Middle();
    // It crosses the field on its way in, which gives the turrets their chance.
    const Vec2 onwards =
        glm::normalize(Vec2(landing.x < map.Size().x / 2 ? -2 : 2, landing.y < map.Size().y / 2 ? -1 : 1));
    return {.StartPos = {OutOfSight(map, landing, -onwards) - onwards * kCarrierRoom, 0},
            .TargetPos = {landing, 0},
            .TargetUpAxis = {(cells[0] - cells[1]).Corner(), 0},
            .EndPos = {OutOfSight(map, landing, onwards) + onwards * kCarrierRoom, 0}};
}

std::vector<Vec2> AirLane(const TextMap& map, std::vector<Vec2> over) {
    over.push_back(map.Find(Sign::kBase).Corner());
    // Two equal points in a row have no direction, and normalizing their difference would divide
    // by zero.
    if (over.size() < 2 || std::ranges::adjacent_find(over) != over.end())
        Refuse("a lane needs a cell to fly over, and none twice running");
    // The first cell gives way to a point further back on the line through it and the next one, up
    // to rounding.
    over[0] = glm::round(OutOfSight(map, over[0], glm::normalize(over[0] - over[1])));
    over.push_back(StubAfter(over));
    return over;
}

}  // namespace redoubt::levels
