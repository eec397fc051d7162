/*
 * Feeds small drawn maps through the level compiler and looks at the paths, road tiles, waves and
 * scenery that come out. Each source is a season's defaults with the map and a test's YAML changes
 * laid over them; it is compiled, then checked, and a fault from either step surfaces as a
 * DataError whose text the tests search. In the results x counts from the left and y from the
 * bottom row of the map, so the first row drawn has the highest y.
 */
#include "tools/levels/compiler/compile.h"

#include <gmock/gmock.h>

#include "engine/assets/data.h"
#include "tools/levels/compiler/checks.h"

namespace redoubt {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

/// Rows of the map are parted by slashes.
LevelConfigSO Compiled(std::string map, const std::string& changes = "{}") {
    std::ranges::replace(map, '/', '\n');
    Json source = Data::Document("levels/season1/_season");
    source.Set("map", map);
    // Only a default: the changes are merged afterwards, so a test that names its own waves
    // replaces it.
    source.Set("waves", Json::Array{Json("1 Jeep")});
    source.Merge(Json::ParseYaml(changes));
    LevelConfigSO level = levels::Compile("Trial", source);
    levels::Check(level);
    return level;
}

// Catches DataError alone, so any other exception still fails the test. The fallback text makes a
// fault that did not occur readable in the failed match.
std::string FaultOf(const std::function<void()>& work) {
    try {
        work();
    } catch (const DataError& error) {
        return error.what();
    }
    return "no fault";
}

/// Without its start, which lies beyond the field of that size and the cell of room around it, on the drawn ground.
std::vector<Vec2> PointsOf(const LevelConfigSO& level, int path, Vec2 field) {
    const std::vector<Vec2>& points = level.Layout.Waypoints.WaypointsDatas.at(path).Points;
    // Points are kept at cell corners, and half a cell takes them to the centre. For a field of 5
    // by 4, a start at (-5, 3) becomes (-4.5, 3.5), which lies outside the rectangle from (-1, -1)
    // to (6, 5).
    const Vec2 start = points.at(0) + 0.5f;
    EXPECT_FALSE((Rect{Vec2(-1), field + 1.f}).Contains(start));
    EXPECT_TRUE(level.Layout.CameraBounds.Area().Contains(start));
    return {points.begin() + 1, points.end()};
}

// A place without road gives a value-initialized pair and does not fail by itself.
std::pair<PathType, float> RoadAt(const LevelConfigSO& level, Vec2 place) {
    for (const auto& cell : level.Layout.PathCells.Cells) {
        if (Vec2(cell->Pos) == place) return {cell->PathType, cell->Rot};
    }
    return {};
}

TEST(LevelCompiler, TurnsRoadTilesToJoinTheirNeighbours) {
    const LevelConfigSO level = Compiled("A#... / .##@. / ..#.. / ..B..");
    EXPECT_THAT(PointsOf(level, 0, {5, 4}), ElementsAre(Vec2(1, 3), Vec2(1, 2), Vec2(3, 2), Vec2(5, 2)));
    // The enemies set out as far off as ever, whatever room a window has round the field: a longer walk would change
    // the time of every wave. The road goes on to the edge of the ground.
    EXPECT_EQ(level.Layout.Waypoints.WaypointsDatas[0].Points[0], Vec2(-5, 3));
    EXPECT_EQ(level.Layout.Waypoints.WaypointsDatas[1].Points[0], Vec2(2, -2));
    // Straight tiles are at 0 along a row and at 90 along a column. The turn at (1, 3) joins left
    // and below, the one at (1, 2) joins above and right, and the three-way tile at (2, 2) is open
    // to the left, the right and below.
    EXPECT_THAT(RoadAt(level, {-7, 3}), FieldsAre(PathType::StraightDirt, 0));
    EXPECT_THAT(RoadAt(level, {-2, 3}), FieldsAre(PathType::StraightDirt, 0));
    EXPECT_THAT(RoadAt(level, {1, 3}), FieldsAre(PathType::TurnDirt, 270));
    EXPECT_THAT(RoadAt(level, {1, 2}), FieldsAre(PathType::TurnDirt, 90));
    EXPECT_THAT(RoadAt(level, {2, 2}), FieldsAre(PathType::ThreeWayDirt, 0));
    EXPECT_THAT(RoadAt(level, {2, 1}), FieldsAre(PathType::StraightDirt, 90));
}

// The road from A crosses itself at (1, 2), where the bar marks the column as the upper road. It
// first passes there along the row, loops round and comes back down the column, so only the second
// passage has a bridge, starting half a cell early at (1, 2.5). The tunnel under cells 2 and 3
// likewise reaches half a cell out at both ends, from 1.5 to 3.5.
TEST(LevelCompiler, OnlyTheUpperRoadIsOnABridge) {
    const LevelConfigSO level = Compiled(".###. / .#.#. / A|##. / .#... / .#%%@");
    const WaypointData& path = level.Layout.Waypoints.WaypointsDatas.at(0);
    ASSERT_EQ(level.Layout.BridgesInfo.Bridges.size(), 1u);
    EXPECT_EQ(path.GetPointAtLenght(level.Layout.BridgesInfo.Bridges[0].StartPoint), Vec2(1, 2.5f));
    ASSERT_EQ(level.Layout.TunnelsInfo.Tunnels.size(), 1u);
    EXPECT_EQ(path.GetPointAtLenght(level.Layout.TunnelsInfo.Tunnels[0].StartPoint), Vec2(1.5f, 0));
    EXPECT_EQ(path.GetPointAtLenght(level.Layout.TunnelsInfo.Tunnels[0].EndPoint), Vec2(3.5f, 0));
}

TEST(LevelCompiler, WavesNameForksLanesAndCarriers) {
    const LevelConfigSO level = Compiled(".#1#.. / .#.#.. / A####@ / ....#. / ...B#. / ......", R"(
        paths: {Round: A 1}
        air: {Sky: [[0, 0]]}
        waves:
          - 2 Jeep on Round after 3 every 0.5 then 1 Truck, 4 BigSoldier on B, 1 Helicopter on Sky)");
    const std::vector<Attack>& attacks = level.Waves.at(0).Attacks;
    // The three groups parted by commas make three attacks; what follows "then" belongs to the
    // first.
    ASSERT_EQ(attacks.size(), 3u);
    EXPECT_EQ(std::tie(attacks[0].Count, attacks[0].Delay, attacks[0].Interval), std::tuple(2, 3.f, 0.5f));
    // Cell (1, 5) lies on the loop past the 1, so the path named Round did not take the short way.
    EXPECT_THAT(PointsOf(level, attacks[0].subWaves.at(0).WaypointIndex, {6, 6}), testing::Contains(Vec2(1, 5)));
    EXPECT_FALSE(attacks[0].PersonnelCarrierData.HasPersonnelCarrier);
    const auto& flights = level.Layout.PersonnelCarriersInfo.PersonnelCarriers;
    // The carrier's target is the centre of the B cell at (3, 1).
    EXPECT_EQ(flights.at(attacks[1].PersonnelCarrierData.PersonnelCarrierIndex).TargetPos, Vec3(3.5f, 1.5f, 0));
    EXPECT_TRUE(level.Layout.Waypoints.WaypointsDatas.at(attacks[2].WaypointIndex).isAirWay);
}

TEST(LevelCompiler, WoodsAreAlwaysTheSameAndKeepOffTheField) {
    const std::string map = "........ / A######@ / ..oo.... / ........";
    const LevelConfigSO level = Compiled(map);
    // Compiling the same map twice must give the same text, so the scattering may depend on
    // nothing but the source.
    EXPECT_EQ(level.GetJSON(), Compiled(map).GetJSON());
    // Without this the loop below would pass on a level that has no scenery at all.
    ASSERT_FALSE(level.Layout.MiscCells.Cells.empty());
    for (const auto& wild : level.Layout.MiscCells.Cells) {
        // The first rectangle is the road's row with half a cell to spare, drawn out to the left
        // where the enemies come in. The second is the two "o" cells with the same margin.
        EXPECT_FALSE((Rect{{-9, 1.5f}, {8.5f, 3.5f}}).Contains(wild->Pos) ||
                     (Rect{{1.5f, 0.5f}, {4.5f, 2}}).Contains(wild->Pos));
    }
}

TEST(LevelCompiler, SaysWhatIsWrongWithASource) {
    // Each case holds a map, the changes and a piece of the expected message. The bare "A#@" is a
    // sound map, so where it stands alone the fault comes from the changes. A misspelt key such as
    // "Monney" is refused, not ignored.
    const std::array<std::string, 3> cases[] = {
        {"A#@ / ..", "{}", "row 2"},
        {"A.@", "{}", "no road leads"},
        {"A#@ / ... / #..", "{}", "no path takes the road at (0, 0)"},
        {"A#@ / ?..", "{}", "'?' at (0, 0)"},
        {"A#@ / RR. / R..", "{}", "must fill 2 by 2"},
        {"A#@ / q..", "legend: {q: {obstacle: [BigRockGrass]}}", "two cells lie at"},
        {"A%@", "{}", "two cells or more"},
        {"A#@", "waves: [1 Jeep, 1 Jeep then 0 Jeep]", "wave 2: every group needs an enemy"},
        {"A#@", "waves: [1 Jeap]", "Jeap"},
        {"A#@", "waves: [1 Jeep on B]", "no path \"B\""},
        {"A#@", "waves: []", "no waves"},
        {"A#@", "Mode: Endless", "at least two waves"},
        {"A#@", "{air: {Sky: [[0, 0]]}, waves: [1 Jeep on Sky]}", "cannot fly"},
        {"A#@", "PowerupsInfo: []", "exactly 2"},
        {"A#@", "Health: 5", "three stars"},
        {"A#@", "Monney: 5", "Monney"},
    };
    for (const auto& [map, changes, fault] : cases) {
        EXPECT_THAT(FaultOf([&, &map = map, &changes = changes] { Compiled(map, changes); }), HasSubstr(fault));
    }
}

TEST(LevelCompiler, HoldsAStoredLevelToTheSameRules) {
    const auto faultAfter = [](const std::function<void(LevelConfigSO&)>& change) {
        // Compiled already checks the level, so it is good before the change, and a new one each
        // time keeps the changes apart.
        LevelConfigSO level = Compiled("A###@");
        change(level);
        return FaultOf([&] { levels::Check(level); });
    };
    // Returns a reference, as the changes have to reach the level itself and not a copy of its
    // points.
    const auto points = [](LevelConfigSO & level) -> auto& {
        return level.Layout.Waypoints.WaypointsDatas[0].Points;
    };
    EXPECT_THAT(faultAfter([&](LevelConfigSO& level) { points(level)[0].x += 0.5f; }), HasSubstr("cell corners"));
    EXPECT_THAT(faultAfter([&](LevelConfigSO& level) { points(level).emplace_back(9, 0); }),
                HasSubstr("a base must stand"));
    EXPECT_THAT(faultAfter([](LevelConfigSO& level) { level.Turrets.pop_back(); }), HasSubstr("at least 5"));
    EXPECT_THAT(faultAfter([](LevelConfigSO& level) { level.Waves.resize(99, level.Waves[0]); }),
                HasSubstr("SaveWavePrice"));
}

}  // namespace
}  // namespace redoubt
