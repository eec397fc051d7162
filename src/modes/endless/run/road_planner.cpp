/*
 * Plans winding roads as chains of bent legs between random corners, the last of which ends at the
 * base. For each leg it draws a corner, rules out the bends that would turn back or cross the
 * base, and walks one of those left. Passes are limited, and a road that gets stuck or reaches the
 * base from a wrong side is replaced by a plain one. Roads leave out the base cell itself, which
 * Offset adds when it makes the line.
 */
#include "modes/endless/run/road_planner.h"

#include "base/numbers.h"
#include "engine/scene/random.h"
#include "modes/endless/run/endless_so.h"

namespace redoubt {

namespace {

constexpr int kMostRoutingPasses = 200;
constexpr int kMostCornerDraws = 50;

// Zero counts as positive, so -1 and 0 are opposite but 0 and 5 are not. This is what keeps roads
// from entering the base from the left or from below.
bool AreOpposite(int a, int b) {
    return (a < 0) != (b < 0);
}

// Picks a new value within the border and the grid. From -6 with a border of 3 and a half of 5,
// the choices are -5 to -3. If none is left, the old value stays.
int DrawCoordinate(int from, int border, int half, bool avoidsAxis) {
    std::vector<int> choices;
    for (int at = std::clamp(from - border, -half, half); at <= std::clamp(from + border, -half, half); ++at) {
        if (at != from && (!avoidsAxis || at != 0)) choices.push_back(at);
    }
    return choices.empty() ? from : Random::Game().Pick(choices);
}

}  // namespace

std::vector<RoadPlanner::Road> RoadPlanner::Generate() const {
    const float ways = Random::Game().Range(config.minWays.Evaluate(progress), config.maxWays.Evaluate(progress) + 1);
    int side = Random::Game().Range(0, 4);
    std::vector<Road> roads;
    for (int road = 0; road < std::max(1, CeilToInt(ways)); ++road) {
        roads.push_back(GenerateWay(side));
        // Steps by 2 and 1 in turn, so the first four roads use all four sides: from the left,
        // then right, top and bottom.
        side = (side + (road % 2 == 0 ? 2 : 1)) % 4;
    }
    return roads;
}

RoadPlanner::Road RoadPlanner::GenerateWay(int side) const {
    const int legs =
        TruncateToInt(Random::Game().Range(config.minTiwst.Evaluate(progress), config.maxTiwst.Evaluate(progress) + 1));
    Road road;
    MapCell from;
    MoveTypes last = MoveTypes::none;
    for (int pass = 0, leg = 0; pass < kMostRoutingPasses; ++pass) {
        if (leg == 0) {
            from = generateFirstPoint(side);
            leg = 1;
        }
        const bool endsAtBase = leg >= legs;
        const bool isLast = leg == legs - 1;
        const MapCell target = endsAtBase ? MapCell{} : generatePoint(from, isLast);
        std::vector<MoveTypes> shapes;
        if (!checkAlongX(last, from, target, isLast)) shapes.push_back(MoveTypes::alongX);
        if (!checkAlongY(last, from, target, isLast)) shapes.push_back(MoveTypes::alongY);
        if (shapes.empty()) {
            // The base is a fixed target, so trying again would fail in the same way. Stepping
            // back draws another corner first, or a new start if the count falls to 0.
            if (endsAtBase) --leg;
            continue;
        }
        last = AddLeg(road, from, target, Random::Game().Pick(shapes));
        if (endsAtBase) {
            // The last cell is a neighbour of the base, so a sum of 1 means (1, 0) or (0, 1).
            const bool entersBase = !road.empty() && road.back().x + road.back().y == 1;
            if (entersBase && std::ranges::count(road, MapCell{}) == 0) return road;
            break;
        }
        from = target;
        ++leg;
    }
    return PlainWay(side);
}

MapCell RoadPlanner::generateFirstPoint(int side) const {
    const int outward = side < 2 ? -1 : 1;
    if (side % 2 == 0) return {outward * (half.x + 1), Random::Game().Range(-half.y, half.y)};
    return {Random::Game().Range(-half.x, half.x), outward * (half.y + 1)};
}

// Corners on the base or on a turret are drawn again, up to 50 times, after which the last draw
// stands. The corner before the base keeps off both axes where it can, so that the final leg has a
// bend.
MapCell RoadPlanner::generatePoint(MapCell from, bool isLast) const {
    MapCell corner;
    for (int draw = 0; draw < kMostCornerDraws; ++draw) {
        corner.x = DrawCoordinate(from.x, config.borderX, half.x, isLast);
        corner.y = DrawCoordinate(from.y, config.borderY, half.y, isLast);
        if (corner != MapCell{} && !holdsTurret(corner)) break;
    }
    return corner;
}

// True if going along x first and then y is barred. From (-3, 0) to (2, 4) it is, as the way along
// row 0 would cross the base. A start above or below the grid must also move inward first.
bool RoadPlanner::checkAlongX(MoveTypes last, MapCell from, MapCell target, bool isLast) const {
    const bool reverses =
        (last == MoveTypes::right && target.x < from.x) || (last == MoveTypes::left && target.x > from.x);
    return reverses || std::abs(from.y) > half.y || (from.y == 0 && AreOpposite(from.x, target.x)) ||
           (target.x == 0 && (isLast || AreOpposite(from.y, target.y)));
}

bool RoadPlanner::checkAlongY(MoveTypes last, MapCell from, MapCell target, bool isLast) const {
    const bool reverses =
        (last == MoveTypes::top && target.y < from.y) || (last == MoveTypes::down && target.y > from.y);
    return reverses || std::abs(from.x) > half.x || (from.x == 0 && AreOpposite(from.y, target.y)) ||
           (target.y == 0 && (isLast || AreOpposite(from.x, target.x)));
}

// Adds the start and each cell up to the target, but not the target, which the next leg adds as
// its own start. Returns the direction of the second stretch, so that the next leg can avoid
// turning back.
RoadPlanner::MoveTypes RoadPlanner::AddLeg(Road& road, MapCell from, MapCell target, MoveTypes shape) {
    MapCell at = from;
    const auto walk = [&](int MapCell::*axis) {
        for (; at.*axis != target.*axis; at.*axis += at.*axis < target.*axis ? 1 : -1) road.push_back(at);
    };
    const bool isAlongX = shape == MoveTypes::alongX;
    walk(isAlongX ? &MapCell::x : &MapCell::y);
    walk(isAlongX ? &MapCell::y : &MapCell::x);
    if (isAlongX) return from.y < target.y ? MoveTypes::top : MoveTypes::down;
    return from.x < target.x ? MoveTypes::right : MoveTypes::left;
}

RoadPlanner::Road RoadPlanner::PlainWay(int side) const {
    MapCell start = generateFirstPoint(side);
    (side % 2 == 0 ? start.y : start.x) = 2;
    Road road;
    AddLeg(road, start, {}, side % 2 == 0 ? MoveTypes::alongX : MoveTypes::alongY);
    return road;
}

std::vector<Vec2> Offset(const RoadPlanner::Road& road, float distance) {
    std::vector<Vec2> line;
    Vec2 before{};
    for (size_t at = 0; at < road.size(); ++at) {
        const int nextX = at + 1 < road.size() ? road[at + 1].x : 0;
        const Vec2 aside = nextX != road[at].x ? Vec2(0, 1) : Vec2(1, 0);
        // A bend takes the shift of both its stretches: with a distance of 0.08 it moves by (0.08,
        // 0.08), so the moved line stays parallel on either side.
        line.push_back(road[at].Middle() + distance * glm::max(aside, before));
        before = aside;
    }
    line.push_back(MapCell{}.Middle());
    return line;
}

}  // namespace redoubt
