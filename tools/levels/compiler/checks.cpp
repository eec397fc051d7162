/*
 * Refuses a level at the first broken rule, working from its general numbers through the board to
 * the waves. The order matters, because later checks rely on earlier ones: cells are known to
 * exist and to have templates before their plots are compared, and paths are known to be numbered
 * by position before attacks refer to them. Enemy kinds, cell templates and season prices are
 * looked up in the data documents, so the level is checked against the data it will be played
 * with.
 */
#include "tools/levels/compiler/checks.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "base/numbers.h"
#include "engine/assets/data.h"
#include "tools/levels/compiler/text_map.h"

namespace redoubt::levels {
namespace {

constexpr size_t kFewestTurrets = 5;
constexpr size_t kPowerUpSlots = 2;
/// Cells a second. A faster enemy overshoots a path's point, and circles it for ever.
constexpr double kSpeedLimit = 6.3;
/// How far from the middle of a base its enemies may escape.
constexpr float kBaseReach = 1;

// Other data is read as documents: loading it would need the art and the sounds, which may not be built yet.
const Json* CellTemplate(const std::string& poolId) {
    // Built at the first call and kept from then on. Pool ids carry no folder, so the key is the
    // last part of the document's name: "pools/cells/x/Rock" is found as "Rock".
    static const auto kDocuments = [] {
        std::map<std::string, std::string> documents;
        for (const std::string& name : Data::DocumentsIn("pools/cells"))
            documents[std::filesystem::path(name).filename()] = name;
        return documents;
    }();
    const auto found = kDocuments.find(poolId);
    // Null means that there is no such template; `CheckTemplates` turns that into an error.
    return found != kDocuments.end() ? &Data::Document(found->second) : nullptr;
}

void CheckRules(const LevelConfigSO& level) {
    if (level.Turrets.size() < kFewestTurrets) Refuse("a level lists at least {} turrets", kFewestTurrets);
    if (level.PowerupsInfo.size() != kPowerUpSlots) Refuse("a level has exactly {} power-up slots", kPowerUpSlots);
    // Equal numbers pass. With 20 hearts, 18 for three stars and 10 for two are accepted, but 19
    // for two are not.
    if (level.Health == 0 || level.ThreeStars > level.Health || level.TwoStars > level.ThreeStars) {
        Refuse("the hearts must allow three stars, and those must need no fewer than two do");
    }
}

// Must run before `CheckPlots`, which dereferences cells and their templates without testing them.
void CheckTemplates(const LevelLayout& layout) {
    LevelLayout::ForEachList(layout, [](const auto& list) {
        for (const auto& cell : list.Cells) {
            if (!cell) Refuse("a cell is null");
            if (CellTemplate(cell->GetTemplatePoolID()) == nullptr)
                Refuse("there is no cell \"{}\"", cell->GetTemplatePoolID());
        }
    });
}

/// A saved wave knows build cells and obstacles by their places, so no two may share one.
void CheckPlots(const LevelLayout& layout) {
    std::set<std::pair<float, float>> taken;
    // Claims a square with `cell.Pos` as its lowest corner: a side of 2 at (3, 4) takes (3, 4),
    // (4, 4), (3, 5) and (4, 5). Positions are compared exactly, so cells that overlap by a
    // fraction are not noticed here.
    const auto take = [&](const CellData& cell, int side) {
        for (int part = 0; part < side * side; ++part) {
            const Vec2 place = Vec2(cell.Pos) + Vec2(part % side, part / side);
            if (!taken.emplace(place.x, place.y).second) Refuse("two cells lie at ({}, {})", place.x, place.y);
        }
    };
    for (const auto& cell : layout.PathCells.Cells) take(*cell, 1);
    for (const auto& cell : layout.EmptyCells.Cells) take(*cell, 1);
    // An obstacle's size stands in its template and not in the level, and `width` serves for both
    // directions.
    for (const auto& cell : layout.ObstacleCells.Cells)
        take(*cell, FromJson<int>(CellTemplate(cell->GetTemplatePoolID())->At("ObstacleCell").At("width")));
}

void CheckPath(const WaypointData& path, const LevelLayout& layout) {
    const std::vector<Vec2>& points = path.Points;
    // Comes first because the escape below reads the last point but one.
    if (points.size() < 3) Refuse("it needs a start, the base and a stub beyond");
    // Two equal neighbours would make a leg without length or direction. A path may still return
    // to an earlier point later on.
    if (std::ranges::adjacent_find(points) != points.end()) Refuse("it has a point twice running");
    if (!std::ranges::all_of(points, [](Vec2 point) { return point == glm::round(point); }))
        Refuse("its points must lie on cell corners");
    // Points lie on cell corners, and the half moves this one to the middle of its cell. A last
    // point but one at (10, 4) gives (10.5, 4.5): a base at (10.5, 5.5) is just near enough, one
    // at (11.5, 5.5) is 1.41 away and refused.
    const Vec2 escape = points[points.size() - 2] + 0.5f;
    if (std::ranges::none_of(layout.BaseCells.Cells,
                             [&](const auto& base) { return glm::distance(Vec2(base->Pos), escape) <= kBaseReach; })) {
        Refuse("a base must stand at its last point but one");
    }
}

void CheckBoard(const LevelLayout& layout) {
    if (layout.CameraBounds.Area().IsEmpty() || layout.InitCamera.Area().IsEmpty())
        Refuse("the camera needs bounds and an opening view");
    CheckTemplates(layout);
    CheckPlots(layout);
    const std::vector<WaypointData>& paths = layout.Waypoints.WaypointsDatas;
    for (int index = 0; index < SizeOf(paths); ++index) {
        // Attacks, tunnels and bridges name a path by its place in this list, so its own number
        // must agree with that place.
        if (paths[index].Index != index) Refuse("the paths must be numbered in order from 0");
        ReadingField(fmt::format("path {}", index), [&] { CheckPath(paths[index], layout); });
    }
    for (const auto* spans : {&layout.TunnelsInfo.Tunnels, &layout.BridgesInfo.Bridges}) {
        for (const PathSpan& span : *spans) {
            // The path is tested by index, and a span that starts and ends at the same length
            // passes.
            if (!IsIndexOf(paths, span.PathId) || span.StartPoint > span.EndPoint)
                Refuse("a tunnel or bridge must run forwards along a path");
        }
    }
}

// Followers in `subWaves` are held to the same rules, to any depth.
void CheckAttack(const Attack& attack, const LevelLayout& layout) {
    const std::string enemy = NameOf(attack.EnemyType);
    if (attack.Count < 1) Refuse("every group needs an enemy");
    if (attack.Delay < 0 || attack.Interval < 0) Refuse("a time cannot be negative");
    // Has to precede the test for airways below, which indexes the paths with this number.
    if (!IsIndexOf(layout.Waypoints.WaypointsDatas, attack.WaypointIndex))
        Refuse("there is no path {}", attack.WaypointIndex);
    const PersonnelCarrierAttackData& carrier = attack.PersonnelCarrierData;
    // The route's number is looked at only for a group that has a carrier.
    if (carrier.HasPersonnelCarrier &&
        !IsIndexOf(layout.PersonnelCarriersInfo.PersonnelCarriers, carrier.PersonnelCarrierIndex)) {
        Refuse("there is no carrier route {}", carrier.PersonnelCarrierIndex);
    }
    const Json& kind = Data::Document("enemies/kinds/" + enemy);
    if (kind.At("speed").AsNumber() >= kSpeedLimit) Refuse("{} is too fast to follow a path", enemy);
    // A kind without a `Category` counts as one that walks. Aircraft may be sent along any path,
    // walkers not along an airway.
    const bool flies = kind.Find("Category") != nullptr && kind.At("Category") == "Aircraft";
    if (!flies && layout.Waypoints.WaypointsDatas[attack.WaypointIndex].isAirWay) Refuse("{} cannot fly", enemy);
    for (const Attack& next : attack.subWaves) CheckAttack(next, layout);
}

/// The player may take the seasons in another order, so each of them must have prices for the level.
void CheckSavePrices(const LevelConfigSO& level) {
    // Levels of other modes are not compared with the season prices at all.
    if (level.Mode != GameMode::Main && level.Mode != GameMode::Event) return;
    for (const Json& season :
         Data::Document("config/SeasonConfig").At(level.Mode == GameMode::Main ? "Seasons" : "Events").AsArray()) {
        const size_t prices = season.At("SaveWavePrice").AsArray().size();
        // A longer list is fine: for 10 waves, 12 prices pass and 9 are refused.
        if (prices < level.Waves.size())
            Refuse("there are {} waves, and SaveWavePrice covers {}", level.Waves.size(), prices);
    }
}

void CheckWaves(const LevelConfigSO& level) {
    if (level.Waves.empty()) Refuse("there are no waves");
    // A run replaces its waves as they come, and would end once the last of its own had begun.
    if (level.Mode == GameMode::Endless && level.Waves.size() < 2) Refuse("an endless level lists at least two waves");
    // Errors number the waves from 1, as the compiler does when it reads them.
    for (size_t index = 0; index < level.Waves.size(); ++index) {
        ReadingField(fmt::format("wave {}", index + 1), [&] {
            if (level.Waves[index].Attacks.empty()) Refuse("every wave needs an enemy");
            for (const Attack& attack : level.Waves[index].Attacks) CheckAttack(attack, level.Layout);
        });
    }
    CheckSavePrices(level);
}

}  // namespace

void Check(const LevelConfigSO& level) {
    CheckRules(level);
    CheckBoard(level.Layout);
    CheckWaves(level);
}

}  // namespace redoubt::levels
