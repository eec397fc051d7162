/*
 * Plans a board at random: its size, its bases and the winding roads that lead to them.
 * `RoadPlanner` fills one `RoadMap` in a fixed order, since bases are drawn within the size, and
 * roads need the bases to aim at and the earlier roads to keep their starts apart. A road is built
 * leg by leg through random twists, and each leg is checked before it is added. Every search has a
 * limit on its tries and a way out when they run out.
 */
#include "modes/conveyor/generation/road_map.h"

#include <algorithm>
#include <optional>

#include "engine/scene/random.h"
#include "modes/conveyor/generation/conveyor_random_so.h"

namespace redoubt {

namespace {

constexpr int kBaseDraws = 200;
constexpr int kStartDraws = 52;
// A pass tries one leg. With the draws below, a road costs at most 20 × 499 = 9980 passes before
// it goes straight.
constexpr int kPassesPerRoad = 499;
constexpr int kRoadDraws = 20;

using Road = RoadMap::Road;

/// A leg runs along one axis and then along the other.
struct LegAxes {
    // Pointers to members let the same code walk or measure along either axis.
    int MapCell::*first;
    int MapCell::*second;
};
constexpr LegAxes kAlongX{&MapCell::x, &MapCell::y};
constexpr LegAxes kAlongY{&MapCell::y, &MapCell::x};

int DrawFromTo(int lowest, int highest) {
    // `Range` leaves out its upper bound, hence the 1.
    return Random::Game().Range(lowest, highest + 1);
}

int SquaredDistance(MapCell a, MapCell b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

/// Without `from`.
Road LegBetween(MapCell from, MapCell to, LegAxes axes) {
    Road cells;
    // From (0, 0) to (2, 1) along x first, this gives (1, 0), (2, 0), (2, 1). Equal points give an
    // empty leg.
    for (const auto axis : {axes.first, axes.second}) {
        while (from.*axis != to.*axis) {
            from.*axis += from.*axis < to.*axis ? 1 : -1;
            cells.push_back(from);
        }
    }
    return cells;
}

class RoadPlanner {
public:
    explicit RoadPlanner(const ConveyorRandomSO& config) : _config(config) {}

    // For one use only, as the finished map is moved out.
    RoadMap Plan() {
        _map.half.x = Random::Game().Range(TruncateToInt(_config.MinMapSize.x), TruncateToInt(_config.MaxMapSize.x));
        _map.half.y = Random::Game().Range(TruncateToInt(_config.MinMapSize.y), TruncateToInt(_config.MaxMapSize.y));
        for (int left = DrawFromTo(_config.baseCountMin, _config.baseCountMax); left > 0; --left) GenerateBase();

        // Carried on from base to base, so that the next base does not start again from the same
        // side.
        int side = Random::Game().Range(0, 4);
        for (const MapCell base : _map.bases) {
            const int count = DrawFromTo(_config.minBaseWay, _config.maxBaseWay);
            for (int road = 0; road < count; ++road) {
                _map.roads.push_back(GenerateWay(side, base));
                // Steps of 2 and 1 in turn: from the left, the first four roads to a base come
                // from the left, right, top and bottom.
                side = (side + (road % 2 == 0 ? 2 : 1)) % 4;
            }
        }
        return std::move(_map);
    }

private:
    void GenerateBase() {
        const MapCell reach =
            _map.half - MapCell{RoundToInt(_config.baseDisToEdge.x), RoundToInt(_config.baseDisToEdge.y)};
        const int least = _config.baseDistanceThrashold * _config.baseDistanceThrashold;
        // The first base has nothing to keep away from and is placed at the first draw, so there
        // is always one. A later one is given up after the last draw.
        for (int draw = 0; draw < kBaseDraws; ++draw) {
            const MapCell base{Random::Game().Range(-reach.x, reach.x), Random::Game().Range(-reach.y, reach.y)};
            if (std::ranges::none_of(_map.bases, [&](MapCell other) { return SquaredDistance(base, other) < least; }))
                return _map.bases.push_back(base);
        }
    }

    /// The sides are left, bottom, right and top.
    MapCell FirstPoint(int side) const {
        const auto [across, along] = side % 2 == 0 ? kAlongX : kAlongY;
        const int least = _config.minStartWayDistance * _config.minStartWayDistance;
        MapCell start;
        // One cell outside the map: with a half width of 5, the left side starts at x = -6.
        start.*across = (side < 2 ? -1 : 1) * (_map.half.*across + 1);
        // If every draw lands too near the start of another road, the last one is used all the
        // same.
        for (int draw = 0; draw < kStartDraws; ++draw) {
            start.*along = Random::Game().Range(-(_map.half.*along), _map.half.*along);
            const auto isNear = [&](const Road& road) { return SquaredDistance(start, road.front()) <= least; };
            if (std::ranges::none_of(_map.roads, isNear)) break;
        }
        return start;
    }

    /// The last twist keeps off the rows and columns of the bases.
    std::optional<int> TwistAlong(int MapCell::*axis, int from, int shortest, int longest, bool isLast) const {
        std::vector<int> candidates;
        const int edge = _map.half.*axis;
        // From -6 with an edge at 5, a shortest of 1 and a longest of 4, the candidates are -4, -3
        // and -2.
        for (int at = std::max(from - longest, -edge); at <= std::min(from + longest, edge); ++at) {
            // Off the base's row and column, the final leg has to run along both axes, which
            // leaves two ways to try.
            if (std::abs(at - from) > shortest && (!isLast || std::ranges::count(_map.bases, at, axis) == 0))
                candidates.push_back(at);
        }
        return candidates.empty() ? std::nullopt : std::optional(Random::Game().Pick(candidates));
    }

    std::optional<MapCell> TwistFrom(MapCell from, bool isLast) const {
        const auto x = TwistAlong(&MapCell::x, from.x, _config.borderXMin, _config.borderX, isLast);
        const auto y = TwistAlong(&MapCell::y, from.y, _config.borderYMin, _config.borderY, isLast);
        // Both axes must have a candidate, so a twist always lies diagonally from the cell before
        // it.
        return x && y ? std::optional(MapCell{*x, *y}) : std::nullopt;
    }

    /// The ways on from the road's end that stay on the map, do not turn straight back and run through no base.
    std::vector<Road> OpenLegs(const Road& road, MapCell to, bool endsAtBase) const {
        const auto isBarred = [&](MapCell cell) {
            const bool isBase = std::ranges::count(_map.bases, cell) > 0 && !(endsAtBase && cell == to);
            // The start lies outside but is not part of the leg. A first leg that runs along the
            // edge is barred, so a road enters the map at once.
            return isBase || std::abs(cell.x) > _map.half.x || std::abs(cell.y) > _map.half.y;
        };
        std::vector<Road> legs;
        for (const LegAxes axes : {kAlongX, kAlongY}) {
            Road leg = LegBetween(road.back(), to, axes);
            // The cell before the road's end must not be the next one, or the road would double
            // back on itself.
            const bool reverses = road.size() > 1 && leg.front() == road[road.size() - 2];
            if (!reverses && std::ranges::none_of(leg, isBarred)) legs.push_back(std::move(leg));
        }
        return legs;
    }

    /// Empty if it has not arrived when its passes are used up.
    Road Wind(int side, MapCell base, int legCount) const {
        Road road;
        for (int pass = 0, leg = 1; pass < kPassesPerRoad; ++pass) {
            // Until the first leg succeeds, each pass also draws a new start.
            if (leg == 1) road = {FirstPoint(side)};
            const bool isLastTwist = leg == legCount - 1;
            const std::optional<MapCell> target = leg == legCount ? base : TwistFrom(road.back(), isLastTwist);
            // The last twist is taken only if the base can be reached from it. A failed pass keeps
            // the road so far and draws another twist for the same leg.
            if (!target || (isLastTwist && OpenLegs({*target}, base, true).empty())) continue;
            const std::vector<Road> legs = OpenLegs(road, *target, leg == legCount);
            if (legs.empty()) continue;
            const Road& chosen = Random::Game().Pick(legs);
            road.insert(road.end(), chosen.begin(), chosen.end());
            // Compares before it counts up, so the road is returned once the leg to the base is
            // in.
            if (leg++ == legCount) return road;
        }
        return {};
    }

    Road GenerateWay(int side, MapCell base) const {
        for (int draw = 0; draw < kRoadDraws; ++draw) {
            if (Road road = Wind(side, base, DrawFromTo(_config.minTiwst, _config.maxTiwst)); !road.empty())
                return road;
        }
        // The fallback is a single leg that goes inwards first. `LegBetween` leaves out its first
        // cell, so the start is put back in front.
        const MapCell start = FirstPoint(side);
        Road road = LegBetween(start, base, side % 2 == 0 ? kAlongX : kAlongY);
        road.insert(road.begin(), start);
        return road;
    }

    const ConveyorRandomSO& _config;
    RoadMap _map;
};

}  // namespace

RoadMap RoadMap::Generate(const ConveyorRandomSO& config) {
    return RoadPlanner(config).Plan();
}

}  // namespace redoubt
