/*
 * Checks the conveyor mode's generators: whole boards, road maps, bridges, blended settings and
 * waves. Random::Seed comes before each generated board or road map, so a failing case can be
 * repeated. ExpectSoundBoard walks the paths over the finished tiles, which shows that what is
 * drawn and what the enemies follow agree. Tests that load the shared settings or the BoardLook
 * asset hold a TestGame, while the others fill in their settings or roads by hand.
 */
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "app/resources/common_resource_manager.h"
#include "engine/scene/random.h"
#include "level/board/road_tile.h"
#include "modes/conveyor/conveyor_mode_so.h"
#include "modes/conveyor/generation/board_generator.h"
#include "modes/conveyor/generation/bridges.h"
#include "modes/conveyor/generation/enemy_generator.h"
#include "tests/support/test_game.h"

namespace redoubt {
namespace {

// Rounds down instead of towards zero, so that -0.5 falls in cell -1 and not in cell 0.
MapCell CellAt(Vec2 point) {
    return {FloorToInt(point.x), FloorToInt(point.y)};
}

/// Read from the tile's name and turn, as a player would see it.
Sides OpenSides(const PathCellData& tile) {
    const std::string name = NameOf(tile.PathType);
    // One bit for each side, matching sideOfStep below: 1 for +x, 2 for +y, 4 for -x and 8 for -y.
    // 0b0101 is thus a road along x. A name with none of the three prefixes counts as open on all
    // four sides.
    const Sides unturned = name.starts_with("Straight")   ? 0b0101
                           : name.starts_with("Turn")     ? 0b1001
                           : name.starts_with("ThreeWay") ? 0b1101
                                                          : 0b1111;
    // Each quarter turn moves the bits up by one, and what passes the fourth bit is folded back to
    // the start. A Turn, 0b1001, at 90 degrees becomes 0b10010 and then 0b0011.
    const Sides turned = unturned << RoundToInt(tile.Rot / 90);
    return (turned | turned >> 4) & 0b1111;
}

// A failed ASSERT leaves only this function, so the caller has to wrap the call in
// ASSERT_NO_FATAL_FAILURE to stop as well.
void ExpectSoundBoard(const LevelLayout& board) {
    const std::map<MapCell, Sides> sideOfStep{{{1, 0}, 1}, {{0, 1}, 2}, {{-1, 0}, 4}, {{0, -1}, 8}};
    std::map<MapCell, Sides> tiles;
    std::set<MapCell> bases;
    // emplace refuses a cell that is already taken, so this also shows that no two tiles share
    // one.
    for (const auto& tile : board.PathCells.Cells)
        ASSERT_TRUE(tiles.emplace(CellAt(tile->Pos), OpenSides(*tile)).second);
    for (const auto& base : board.BaseCells.Cells) bases.insert(CellAt(base->Pos));

    ASSERT_FALSE(board.Waypoints.WaypointsDatas.empty());
    for (const WaypointData& path : board.Waypoints.WaypointsDatas) {
        // Path points lie at the corners of cells; half a cell is added to test the centre.
        ASSERT_FALSE(board.CameraBounds.Area().Contains(path.Points.front() + 0.5f));
        // The enemies set out within the first cell, or on its edge with the second.
        const Vec2 outward = glm::normalize(path.Points[0] - path.Points[1]);
        // The first cell is found by stepping back from the second point. The first point may be
        // up to half a cell off, so rounding it down could give a neighbouring cell.
        const MapCell first = CellAt(path.Points[1] + outward);
        ASSERT_LE(glm::length(path.Points[0] - first.Corner()), 0.5f);
        for (size_t at = 1; at + 1 < path.Points.size(); ++at) {
            const MapCell from = at == 1 ? first : CellAt(path.Points[at - 1]);
            const MapCell to = CellAt(path.Points[at]);
            // Both tiles must be open towards each other. A missing tile, or a step that is not to
            // a direct neighbour, makes at() throw, which fails the test too.
            ASSERT_TRUE(tiles.at(from) & sideOfStep.at(to - from));
            ASSERT_TRUE(tiles.at(to) & sideOfStep.at(from - to));
            // Among the cells stepped to, the one at the second to last point must hold a base and
            // no earlier one may. The path's final point is not walked.
            ASSERT_EQ(bases.contains(to), at + 2 == path.Points.size());
        }
    }
    int besideRoad = 0;
    for (const auto& site : board.EmptyCells.Cells) {
        const MapCell cell = CellAt(site->Pos);
        ASSERT_FALSE(tiles.contains(cell));
        // Counts a site once if a road touches any of its four sides; diagonal neighbours do not
        // count.
        besideRoad +=
            std::ranges::any_of(sideOfStep, [&](const auto& step) { return tiles.contains(cell + step.first); });
    }
    ASSERT_GE(besideRoad, 8);
}

TEST(ConveyorBoards, AThousandSeedsOverAllHonorGiveJoinedRoadsAndRoomToBuild) {
    TestGame game;
    const auto look = Asset<BoardLook>::Load("conveyor/BoardLook");
    std::set<BackgroundType> grounds;
    for (int seed = 0; seed < 1000; ++seed) {
        Random::Seed(seed);
        // In whole numbers this runs from -50 for seed 0 to 1148 for seed 999, so values below
        // zero are tried too.
        const ConveyorRandomSO config = CommonResourceManager::ConveyorModeConfig()->getConfig(seed * 6 / 5 - 50);
        const LevelLayout board = GenerateBoard(config, *look, 16.0f / 9);
        ASSERT_NO_FATAL_FAILURE(ExpectSoundBoard(board)) << "seed " << seed;
        grounds.insert(board.BackgroundCells.Cells.at(0)->BackgroundType);
    }
    EXPECT_EQ(grounds.size(), 4u);
}

/// How far outside the view an enemy is, where the view is the nearest.
float BeyondView(const LevelLayout& board, Vec2 point) {
    // On each axis the value is positive past the view's edge and negative within it, and the
    // larger one decides. With a view from 0 to 10, the point (12, 5) gives (2, -5) and so 2.
    const Rect view = board.InitCamera.Area();
    const Vec2 outside = glm::max(view.min - point, point - view.max);
    return std::max(outside.x, outside.y);
}

TEST(ConveyorBoards, EnemiesSetOutAsFarOutOfViewInEveryWindow) {
    TestGame game;
    const auto look = Asset<BoardLook>::Load("conveyor/BoardLook");
    for (int seed = 0; seed < 20; ++seed) {
        const ConveyorRandomSO config = CommonResourceManager::ConveyorModeConfig()->getConfig(seed * 50);
        std::vector<float> inSquarish;
        for (const float aspect : {4.0f / 3, 16.0f / 9, 21.0f / 9}) {
            // Seeded again for each aspect, so that the window's shape is the only difference
            // between the boards.
            Random::Seed(seed);
            const LevelLayout board = GenerateBoard(config, *look, aspect);
            const auto& paths = board.Waypoints.WaypointsDatas;
            for (size_t road = 0; road < paths.size(); ++road) {
                const float beyond = BeyondView(board, paths[road].Points.front() + 0.5f);
                // Filled during the first aspect, 4:3, and left alone afterwards while the number
                // of roads stays the same. The first round therefore compares each value with
                // itself, and the wider windows are measured against it.
                if (inSquarish.size() < paths.size()) inSquarish.push_back(beyond);
                ASSERT_NEAR(beyond, inSquarish.at(road), 1e-4f) << "seed " << seed << ", aspect " << aspect;
            }
        }
    }
}

TEST(ConveyorBoards, ImpossibleSettingsStillGiveRoadsToEveryBase) {
    // Each case spoils one part of otherwise usable settings and names how many bases must still
    // come out. The 3 requested remain unless there is no room for them, and then one is left.
    struct Case {
        const char* fault;
        void (*spoil)(ConveyorRandomSO&);
        size_t bases;
    };
    const Case cases[] = {
        {"no room for the bases", [](ConveyorRandomSO& config) { config.baseDistanceThrashold = 50; }, 1},
        {"no twist can be drawn", [](ConveyorRandomSO& config) { config.borderXMin = config.borderX = 2; }, 3},
        {"more twists than room", [](ConveyorRandomSO& config) { config.minTiwst = config.maxTiwst = 40; }, 3},
    };
    for (const Case& test : cases) {
        ConveyorRandomSO config;
        config.MinMapSize = config.MaxMapSize = {3, 3};
        config.baseCountMin = config.baseCountMax = config.minTiwst = config.maxTiwst = 3;
        config.minBaseWay = config.maxBaseWay = 2;
        config.borderX = config.borderY = 3;
        test.spoil(config);
        Random::Seed(7);
        const RoadMap map = RoadMap::Generate(config);
        ASSERT_EQ(map.bases.size(), test.bases) << test.fault;
        ASSERT_EQ(map.roads.size(), 2 * test.bases) << test.fault;
        for (size_t road = 0; road < map.roads.size(); ++road) {
            ASSERT_GE(map.roads[road].size(), 2u) << test.fault;
            // Two roads are asked for each base and stored in pairs: roads 0 and 1 end at base 0,
            // roads 2 and 3 at base 1.
            EXPECT_EQ(map.roads[road].back(), map.bases[road / 2]) << test.fault;
        }
    }
}

TEST(ConveyorBoards, EachPlayHasOnlyItsOwnBridges) {
    TestGame game;
    const auto look = Asset<BoardLook>::Load("conveyor/BoardLook");
    const ConveyorRandomSO config = CommonResourceManager::ConveyorModeConfig()->getConfig(1100);
    std::vector<size_t> bridges;
    // Settings and look are shared by both plays and the seed is the same, so a bridge carried
    // over from the first play would raise the second count.
    for (int play = 0; play < 2; ++play) {
        Random::Seed(3);
        bridges.push_back(GenerateBoard(config, *look, 16.0f / 9).BridgesInfo.Bridges.size());
    }
    EXPECT_GT(bridges[0], 0u);
    EXPECT_EQ(bridges[1], bridges[0]);
}

TEST(ConveyorBoards, ARowOfCrossingsSharesOneBridge) {
    const RoadMap map{.bases = {{9, 9}}, .roads = {{{5, 4}, {5, 5}, {6, 5}}}};
    // The crossings come in no order. Those from (0, 0) to (0, 2) join into a bridge of length 3,
    // and (2, 0) with (3, 0) into one of 2. The lone crossings get none: (5, 5), where the road
    // bends, and (8, 0).
    const auto bridges = PlaceBridges(map, {{0, 2}, {0, 0}, {0, 1}, {3, 0}, {2, 0}, {5, 5}, {8, 0}});
    ASSERT_EQ(bridges.size(), 2u);
    EXPECT_EQ(std::tuple(bridges[0].first, bridges[0].step, bridges[0].length),
              std::tuple(MapCell{0, 0}, MapCell{0, 1}, 3));
    EXPECT_EQ(std::tuple(bridges[1].first, bridges[1].step, bridges[1].length),
              std::tuple(MapCell{2, 0}, MapCell{1, 0}, 2));
}

TEST(ConveyorSettings, BlendRoundsToEvenAndJoinsCardRules) {
    ConveyorRandomSO easy, hard;
    easy.minWaves = 10;
    hard.minWaves = 20;
    easy.SplitCurve = Curve::Constant(1);
    hard.SplitCurve = Curve::Linear(5, 9);
    easy.changeWeights = {{{{1, 2, 3, ItemType::MG}}}};
    hard.changeWeights = {{{{4, 0, 0, ItemType::Fire}}}};
    // A quarter of the way from 10 to 20 is 12.5, which goes to the even 12 and not up to 13.
    EXPECT_EQ(ConveyorRandomSO::Lerp(easy, hard, 0.25f).minWaves, 12);
    const ConveyorRandomSO half = ConveyorRandomSO::Lerp(easy, hard, 0.5f);
    // The split curve is taken whole, and halfway it is still the easy one. The card rules are
    // joined instead, each scaled by its side's share: easy's 3 becomes 1.5, and hard's 4 follows
    // at index 1 as 2.
    EXPECT_EQ(half.SplitCurve, easy.SplitCurve);
    EXPECT_EQ(half.changeWeights.at(0).data.at(0).max, 1.5f);
    EXPECT_EQ(half.changeWeights.at(0).data.at(1).min, 2);
}

TEST(ConveyorWaves, TheBudgetGrowsAndFollowsTheDefence) {
    ConveyorRandomSO config;
    config.scoreSpeedCurve = Curve::Constant(1);
    config.CurveMultScore = 20;
    config.enemyWeightsSpeedCurve = {Curve::Constant(1)};
    config.CurveMultWeights = 1;
    config.enemyScores = {5};
    config.intervals = {{1, 2}};
    config.changeWeights = {{{{0, 1, 3, ItemType::MG}}}};
    EnemyGenerator generator;

    // Both waves come from one generator. Here 4 enemies at 5 points each spend 20. The second
    // wave has 2 + 6 = 8, worth 40, divided in the same proportion as the defence values 2 and 6
    // passed in.
    const Wave undefended = generator.Generate(config, 0, {0, 0});
    ASSERT_EQ(undefended.Attacks.size(), 1u);
    EXPECT_EQ(undefended.Attacks[0].Count, 4);

    const Wave second = generator.Generate(config, 0.5f, {2, 6});
    EXPECT_EQ(second.Attacks.at(0).Count, 2);
    EXPECT_EQ(second.Attacks.at(1).Count, 6);
    EXPECT_EQ(second.ConveyorBeltProbabilities.at(0).Probability, 3);
    EXPECT_EQ(second.ConveyorBeltProbabilities.at(1).Probability, 6);
}

}  // namespace
}  // namespace redoubt
