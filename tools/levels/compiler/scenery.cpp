/*
 * Fills a level with all that is not road. LayLand puts down the ground and then turns the signs
 * into build cells, plateaus, rivers and the things of the legend. GrowWilds scatters trees and
 * strays over the land left open, thicker with distance from the field. It reads the path cells in
 * the layout, so the roads must be laid before it. Both draw from the one Random, so an added or
 * moved draw changes all that is picked after it.
 */
#include "tools/levels/compiler/scenery.h"

#include <algorithm>
#include <set>

#include "engine/scene/random.h"
#include "tools/levels/compiler/tiles.h"

namespace redoubt::levels {
namespace {

// Distances are in cells, between middles.
constexpr float kBaseRoom = 0.7f;
constexpr float kNearestWild = 1.25f;
constexpr float kNearestDeepWoods = 2.4f;
/// From here on the woods are as thick as they get.
constexpr float kFarFromField = 3;
// Spacings are from middle to middle, and each plant claims half of its own as a radius. An
// ordinary tree and one of the deep woods so stand at least 0.36 + 0.7 = 1.06 apart.
constexpr float kWildSpacing = 0.72f;
constexpr float kDeepWoodsSpacing = 1.4f;
constexpr float kStrayChance = 0.045f;
constexpr float kDeepWoodsChance = 0.3f;
constexpr int kTriesPerCell = 3;

MiscCellData& Decorate(LevelLayout& layout, MiscType type, Vec2 middle, float scale = 1) {
    MiscCellData& cell = Place(layout.MiscCells, middle);
    cell.MiscType = type;
    cell.Scale = {scale, scale, 1};
    return cell;
}

/// A river also runs under a bridge that has water on one side or both.
bool IsWater(const TextMap& map, Spot spot) {
    if (!Sign::IsBridge(map.At(spot))) return map.At(spot) == Sign::kRiver;
    // Water runs at right angles to the deck: a bridge that goes across has its river above or
    // below it.
    const Spot flow = map.At(spot) == Sign::kBridgeAcross ? kNorth : kEast;
    return map.At(spot + flow) == Sign::kRiver || map.At(spot - flow) == Sign::kRiver;
}

void LayRiver(const TextMap& map, Spot spot, LevelLayout& layout) {
    constexpr std::array kPieces{MiscType::RiverStraight, MiscType::RiverCorner, MiscType::RiverThreeWay};
    Sides sides = 0;
    for (const Spot step : kSteps) sides |= IsWater(map, spot + step) ? SideOf(step) : 0;
    const RoadTile tile = RoadTile::Joining(sides);
    // The pieces stand in the order of the tile shapes, and there is none for a crossing.
    if (tile.shape >= kPieces.size()) Refuse("rivers cannot cross, as at ({}, {})", spot.x, spot.y);
    Decorate(layout, kPieces[tile.shape], spot.Middle()).Rot = tile.rotation;
}

void LayPlateau(const TextMap& map, Spot spot, LevelLayout& layout) {
    using enum MiscType;
    constexpr MiscType kPieces[3][3] = {{MountainBottomLeft, MountainBottom, MountainBottomRight},
                                        {MountainLeft, MountainValley, MountainRight},
                                        {MountainTopLeft, MountainTop, MountainTopRight}};
    // Gives 0 at the lower or left border, 2 at the upper or right one and 1 between them. The
    // lower left cell of a plateau of 3 by 3 gets kPieces[0][0], and its middle kPieces[1][1]. A
    // plateau that reaches the map's edge goes on beyond it, so it has no border there.
    const auto placeAlong = [&](Spot axis) {
        const bool isFirst = map.At(spot - axis) != Sign::kPlateau;
        const bool isLast = map.At(spot + axis) != Sign::kPlateau;
        if (isFirst && isLast) Refuse("the plateau at ({}, {}) must be two cells thick", spot.x, spot.y);
        return isFirst ? 0 : isLast ? 2 : 1;
    };
    Decorate(layout, kPieces[placeAlong(kNorth)][placeAlong(kEast)], spot.Middle());
}

/// The block's first sign is its top left one.
void LayThing(const TextMap& map, const Thing& thing, Spot first, std::set<Spot>& taken, Random& random,
              LevelLayout& layout) {
    // A block two high whose first sign is at (3, 7) has its lower left corner at (3, 6).
    const Spot corner{first.x, first.y - thing.height + 1};
    for (int cell = 0; cell < thing.width * thing.height; ++cell) {
        const Spot spot = corner + Spot{cell % thing.width, cell / thing.width};
        // A block that hangs over the map's edge fails here too, since no sign of the legend is
        // found out there. Cells entered in `taken` are passed over by the scan in LayLand, so
        // each block is laid once.
        if (map.At(spot) != map.At(first) || !taken.insert(spot).second) {
            Refuse("'{}' at ({}, {}) must fill {} by {} cells", map.At(first), first.x, first.y, thing.width,
                   thing.height);
        }
    }
    if (thing.obstacle.empty()) {
        const Vec2 middle = corner.Corner() + Vec2(thing.width, thing.height) / 2.f;
        Decorate(layout, random.Pick(thing.scenery), middle, thing.scale).Rot = thing.rotation;
        return;
    }
    ObstacleCellData& obstacle = Place(layout.ObstacleCells, corner.Corner());
    obstacle.ObstacleType = random.Pick(thing.obstacle);
    obstacle.Rot = thing.rotation;
    obstacle.DoCreateEmptyCell = thing.frees;
}

const Thing& ThingAt(const TextMap& map, const Look& look, Spot spot) {
    const Thing* thing = look.legend.Find(std::string(1, map.At(spot)));
    // Equal means that both lists are empty or both are filled. Just one must be filled, as
    // LayThing picks from the obstacles if there are any, and else from the scenery.
    if (thing == nullptr || thing->obstacle.empty() == thing->scenery.empty()) {
        Refuse("the legend must give '{}' at ({}, {}) either obstacles or scenery", map.At(spot), spot.x, spot.y);
    }
    return *thing;
}

/// Rolling values from 0 to 1, which gather the trees into woods with glades between them.
float Lushness(Vec2 place, Vec2 shift) {
    const Vec2 at = place + shift;
    // The two waves swing by 0.3 and 0.2 around 0.5, which keeps the sum within 0 and 1. The inner
    // sines bend them, so that the woods do not form a grid.
    return 0.5f + 0.3f * std::sin(at.x * 0.62f + 1.7f * std::sin(at.y * 0.43f)) +
           0.2f * std::sin(at.y * 0.9f + 1.3f * std::sin(at.x * 0.51f));
}

/// Woods also grow on a plateau, away from its edges.
bool IsOpen(const TextMap& map, Spot spot) {
    const auto isHigh = [&](Spot step) { return map.At(spot + step) == Sign::kPlateau; };
    return map.At(spot) == Sign::kLand || (isHigh({}) && std::ranges::all_of(kSteps, isHigh));
}

/// The land that has been used, which the wilds must leave free.
class Claims {
public:
    Claims(const TextMap& map, const LevelLayout& layout) {
        for (const Spot spot : map.GroundSpots()) {
            // A clearing is not open, so it keeps the wilds away although nothing is built on it.
            // The base counts as 0.7 larger: with kNearestWild, nothing grows within 1.95 of its
            // middle.
            if (!IsOpen(map, spot)) _field.push_back({spot.Middle(), map.At(spot) == Sign::kBase ? kBaseRoom : 0});
        }
        // Roads are also drawn beyond the map, where the signs say land, so they are taken from
        // the layout.
        for (const auto& road : layout.PathCells.Cells) _field.push_back({Vec2(road->Pos) + 0.5f, 0});
    }

    float DistanceFromField(Vec2 place) const { return Distance(_field, place); }

    bool TryClaim(Vec2 place, float radius) {
        // Distance has already taken off the other plant's radius, so the two circles may touch
        // but not overlap. A radius above kFarFromField would be refused even on empty land, as no
        // distance exceeds that.
        if (Distance(_wilds, place) < radius) return false;
        _wilds.push_back({place, radius});
        return true;
    }

private:
    struct Circle {
        Vec2 middle{};
        float radius = 0;
    };

    static float Distance(const std::vector<Circle>& circles, Vec2 place) {
        // Distances are capped here, so with no circle near the answer is kFarFromField.
        float nearest = kFarFromField;
        for (const Circle& circle : circles) {
            const float x = circle.middle.x - place.x;
            const float y = circle.middle.y - place.y;
            nearest = std::min(nearest, std::sqrt(x * x + y * y) - circle.radius);
        }
        return nearest;
    }

    std::vector<Circle> _field;
    std::vector<Circle> _wilds;
};

}  // namespace

void LayLand(const TextMap& map, const Look& look, Random& random, LevelLayout& layout) {
    BackgroundCellData& ground = Place(layout.BackgroundCells, map.Ground().Centre());
    ground.BackgroundType = look.ground;
    // The conveyor's belt lets the camera go further to the left.
    ground.Size = map.Ground().Size() + Vec2(2, 0);

    std::set<Spot> taken;
    // Reading order makes the first free sign of a block its top left one, as LayThing expects.
    for (const Spot spot : map.GroundSpots()) {
        const char sign = map.At(spot);
        if (sign == Sign::kBuild) Place(layout.EmptyCells, spot.Corner());
        if (sign == Sign::kPlateau) LayPlateau(map, spot, layout);
        // This holds for some bridges too, which get their river piece here.
        if (IsWater(map, spot)) LayRiver(map, spot, layout);
        if (!Sign::IsFixed(sign) && !taken.contains(spot))
            LayThing(map, ThingAt(map, look, spot), spot, taken, random, layout);
    }
}

void GrowWilds(const TextMap& map, const Look& look, Random& random, LevelLayout& layout) {
    Claims claims(map, layout);
    const Vec2 shift = random.InUnitCircle() * 100.f;
    // An index, since an iterator would not outlast the growth of the list. The sort at the end
    // starts from it, and leaves the order of rivers, plateaus and other earlier cells alone.
    const auto firstWild = std::ssize(layout.MiscCells.Cells);
    const auto grow = [&](const std::vector<MiscType>& kinds, Vec2 place, float spacing) {
        // An empty list returns before the claim, so a kind that the look leaves out takes no room
        // from the others.
        if (kinds.empty() || !claims.TryClaim(place, spacing / 2)) return;
        // The scale goes from 0.85 to 1.2 in steps of 0.05: a roll of 18.3 gives 18 / 20 = 0.9.
        Decorate(layout, random.Pick(kinds), place, std::round(random.Range(17.f, 24.f)) / 20);
    };
    for (const Spot spot : map.GroundSpots()) {
        for (int attempt = 0; attempt < kTriesPerCell; ++attempt) {
            // Braces fix the order of the draws, x before y. Places snap to sixteenths of a cell:
            // 0.53 becomes 8 / 16 = 0.5.
            const Vec2 place = spot.Corner() + glm::round(Vec2{random.Value(), random.Value()} * 16.f) / 16.f;
            const float distance = claims.DistanceFromField(place);
            if (distance < kNearestWild) continue;
            // With `wooded` at 0.6, the woods take places with a lushness up to 0.3 at a distance
            // of 1.5, and up to 0.6 from 3 on. Elsewhere a stray may grow, with twice the spacing
            // of a tree.
            if (Lushness(place, shift) > look.wooded * distance / kFarFromField) {
                if (random.Value() < kStrayChance) grow(look.strays, place, 2 * kWildSpacing);
            } else if (distance > kNearestDeepWoods && random.Value() < kDeepWoodsChance) {
                grow(look.deepWoods, place, kDeepWoodsSpacing);
            } else {
                // Places deep in the woods that lose the roll for a deep one come here as well.
                grow(look.woods, place, kWildSpacing);
            }
        }
    }
    // What stands lower is drawn in front.
    std::ranges::stable_sort(layout.MiscCells.Cells.begin() + firstWild, layout.MiscCells.Cells.end(), std::greater{},
                             [](const auto& cell) { return cell->Pos.y; });
}

}  // namespace redoubt::levels
