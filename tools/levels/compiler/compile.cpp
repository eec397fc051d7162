/*
 * Turns a level drawn as text into a playable `LevelConfigSO`. The source is read into one record,
 * its look is merged with its own legend, and the map then yields paths, roads, land and wild
 * growth in turn. Everything is laid out in the map's coordinates and moved to the level's origin
 * at the end, so a step that looks up places on the map has to come before the shift. The waves
 * are read last, because their rows name paths whose indexes are settled by the laying of paths.
 */
#include "tools/levels/compiler/compile.h"

#include <numeric>
#include <set>

#include "engine/assets/data.h"
#include "engine/scene/random.h"
#include "tools/levels/compiler/roads.h"
#include "tools/levels/compiler/scenery.h"
#include "tools/levels/compiler/wave_table.h"

namespace redoubt::levels {
namespace {

constexpr Reading kStrict{.strict = true};

/// A level's own fields, and beside them those that it is drawn with.
struct Source {
    LevelConfigSO level;
    std::string look;
    OrderedMap<std::string, Thing> legend;
    int seed = 0;
    std::string map;
    Vec2 origin{};
    OrderedMap<std::string, std::string> paths;
    OrderedMap<std::string, std::vector<Vec2>> air;
    OrderedMap<std::string, Vec2> tutorial;
    OrderedMap<TurretID, Json> turrets;
    std::vector<Json> waves;

    // Both sets of fields are described to the same `Fields`, so in the document they stand side
    // by side and not one inside the other.
    void Describe(Fields& fields) {
        level.Describe(fields);
        FIELDS(look, legend, seed, map, origin, paths, air, tutorial, turrets, waves);
    }
};

Look LookOf(const Source& source) {
    const std::string document = "levels/looks/_" + source.look;
    if (!Data::HasDocument(document)) Refuse("there is no look named \"{}\"", source.look);
    Look look = ReadingFile(document + ".yaml", [&] { return FromJson<Look>(Data::Document(document), kStrict); });
    // The source's signs are set after the look's own, so a level can give a sign another meaning
    // for itself alone.
    for (const auto& [sign, thing] : source.legend) {
        // The length is tested first, so an empty sign never reaches `sign[0]`.
        if (sign.size() != 1 || Sign::IsFixed(sign[0])) Refuse("\"{}\" cannot be a sign of the legend", sign);
        look.legend.Set(sign, thing);
    }
    return look;
}

/// Each entry has a path of its own name, unless the source leads that one another way.
OrderedMap<std::string, std::string> MarksOfPaths(const Source& source, const TextMap& map) {
    // A set, so an entry sign drawn several times gives one path, and the signs come out sorted
    // wherever they stand on the map.
    std::set<std::string> entries;
    for (const Spot spot : map.Spots()) {
        if (Sign::IsEntry(map.At(spot))) entries.emplace(1, map.At(spot));
    }
    if (entries.empty()) Refuse("the map has no entry");
    OrderedMap<std::string, std::string> marks;
    for (const std::string& entry : entries) marks.Set(entry, entry);
    // With an entry "A", `paths` may lead "A" another way, or add a further name that is no entry.
    for (const auto& [name, way] : source.paths) marks.Set(name, way);
    return marks;
}

PathUse AddPath(std::vector<Vec2> points, bool isAirWay, LevelLayout& layout) {
    // Taken before the path is appended, so it is the place the path will have, which `Check`
    // demands of its number.
    const int index = SizeOf(layout.Waypoints.WaypointsDatas);
    layout.Waypoints.WaypointsDatas.push_back({index, index, std::move(points), isAirWay});
    return {index};
}

OrderedMap<std::string, PathUse> LayPaths(const Source& source, const TextMap& map, const Look& look,
                                          LevelLayout& layout) {
    OrderedMap<std::string, PathUse> paths;
    std::vector<Route> routes;
    auto& carriers = layout.PersonnelCarriersInfo.PersonnelCarriers;
    for (const auto& [name, marks] : MarksOfPaths(source, map)) {
        // The reference holds until the next `emplace_back`, so it must not be kept beyond this
        // turn of the loop.
        const Route& route = routes.emplace_back(Route::Through(map, marks));
        PathUse use = AddPath(route.Points(), false, layout);
        if (route.startsAtLanding) {
            // The size before the push is the index that the new flight receives; swapping these
            // two lines would point one too far.
            use.carrier = {true, SizeOf(carriers)};
            carriers.push_back(route.CarrierFlight(map));
        }
        paths.Set(name, use);
    }
    // Roads are laid for all ground routes together, and before the air lanes are added, which get
    // none. With two ground routes, the first lane has index 2.
    LayRoads(map, look, routes, layout);
    for (const auto& [name, over] : source.air) {
        if (paths.Find(name) != nullptr) Refuse("two paths are named \"{}\"", name);
        paths.Set(name, AddPath(AirLane(map, over), true, layout));
    }
    return paths;
}

void MarkForTutorial(const std::string& id, Vec2 corner, LevelLayout& layout) {
    const auto markIn = [&](const auto& list, Vec2 position) {
        // Positions are matched exactly and at height 0, in the map's coordinates, so this works
        // only before `Shift`.
        const auto found = std::ranges::find(list.Cells, Vec3(position, 0), &CellData::Pos);
        if (found == list.Cells.end()) return false;
        (*found)->HasTutorial = true;
        (*found)->TutorialObjectID = id;
        return true;
    };
    // The first list with a cell there wins and the others are not searched. Bases stand on the
    // middle of a cell, so for the corner (4, 2) a base is sought at (4.5, 2.5).
    if (!markIn(layout.EmptyCells, corner) && !markIn(layout.ObstacleCells, corner) &&
        !markIn(layout.BaseCells, corner + 0.5f) && !markIn(layout.PathCells, corner)) {
        Refuse("there is no cell at ({}, {}) for the tutorial's \"{}\"", corner.x, corner.y, id);
    }
}

// Whatever holds a position must move together: with an origin of (10, 5), the corner (12, 5)
// becomes (2, 0). Tunnels and bridges are lengths along a path and stay as they are.
void Shift(LevelLayout& layout, Vec2 by) {
    const Vec3 flat(by, 0);
    LevelLayout::ForEachList(layout, [&](auto& list) {
        for (const auto& cell : list.Cells) cell->Pos += flat;
    });
    for (WaypointData& path : layout.Waypoints.WaypointsDatas) {
        for (Vec2& point : path.Points) point += by;
    }
    for (CameraBounds* bounds : {&layout.CameraBounds, &layout.InitCamera})
        *bounds = {bounds->Min + by, bounds->Max + by};
    for (PersonnelCarrierData& flight : layout.PersonnelCarriersInfo.PersonnelCarriers) {
        for (Vec3* point : {&flight.StartPos, &flight.TargetPos, &flight.EndPos}) *point += flat;
    }
}

/// A number is the highest upgrade.
LimitationInfo ReadLimit(TurretID turret, const Json& limit) {
    LimitationInfo read =
        limit.IsNumber() ? LimitationInfo{.Upgrade = FromJson<int>(limit)} : FromJson<LimitationInfo>(limit, kStrict);
    // The key of the entry decides the turret, whatever a written-out limit may say.
    read.TurretID = turret;
    return read;
}

}  // namespace

LevelConfigSO Compile(const std::string& name, const Json& json) {
    const Source source = FromJson<Source>(json, kStrict);
    const TextMap map(source.map);
    const Look look = LookOf(source);
    // The name is folded into the seed, so levels with the same `seed` still differ, and renaming
    // a level changes its random scenery. Seed 1 and the name "AB" give 1 * 31 + 65 = 96, then 96
    // * 31 + 66 = 3042; large values wrap, being unsigned.
    Random random(std::accumulate(name.begin(), name.end(), static_cast<uint64_t>(source.seed),
                                  [](uint64_t seed, char letter) { return seed * 31 + letter; }));

    LevelConfigSO level = source.level;
    level.Name = name;
    LevelLayout& layout = level.Layout;
    layout.CameraBounds = {map.Bounds().min, map.Bounds().max};
    layout.InitCamera = {map.View().min, map.View().max};
    const OrderedMap<std::string, PathUse> paths = LayPaths(source, map, look, layout);
    // Land and wilds draw from one generator, so one more draw in the first alters what the second
    // gets.
    LayLand(map, look, random, layout);
    GrowWilds(map, look, random, layout);
    // The tutorial's corners are given as the map has them, so the marks must be set before the
    // shift.
    for (const auto& [id, corner] : source.tutorial) MarkForTutorial(id, corner, layout);
    Shift(layout, -source.origin);

    for (const auto& [turret, limit] : source.turrets) level.Turrets.push_back(ReadLimit(turret, limit));
    for (const Json& row : source.waves) {
        ReadingField(fmt::format("wave {}", level.Waves.size() + 1),
                     [&] { level.Waves.push_back(ReadWave(row, paths)); });
    }
    return level;
}

}  // namespace redoubt::levels
