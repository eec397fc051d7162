/*
 * Builds boards in a booted `TestGame` and checks the cells, waypoints, camera and random picks
 * that come of it. Much of the state is in static lists such as `PathCell::AvailablePaths`, which
 * belong to no single level, so several tests look at their sizes after a change. Tests that need
 * a level in play go through `EnterLevel`, which returns once the camera is no longer paused.
 */
#include <gmock/gmock.h>

#include "app/pools/pool_object_manager.h"
#include "base/strings.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "level/board/empty_cell.h"
#include "level/board/level_layout_extractor.h"
#include "level/board/level_layout_setup.h"
#include "level/board/level_preview_manager.h"
#include "level/board/obstacle_cell.h"
#include "level/board/path_cell.h"
#include "level/board/unique_name_setter.h"
#include "level/board/waypoint.h"
#include "level/board/weighted_random_obstacle_cell.h"
#include "level/catalogue/remote_level_manager.h"
#include "tests/level/board/test_level.h"

namespace redoubt {
namespace {

// Gives the first cell whose position equals `place`, or null. The tests here use the result
// unchecked, so the place must hold such a cell.
template <class Cell>
Ref<Cell> CellAt(const std::vector<Ref<Cell>>& cells, Vec2 place) {
    const auto found = std::ranges::find(cells, place, [](Ref<Cell> cell) { return cell->Position(); });
    return found != cells.end() ? *found : nullptr;
}

// The pool id serves both as the key and as the expected template id. A missing cell counts as an
// empty id, so it fails the comparison instead of being dereferenced.
template <NamedEnum Look>
void ExpectTemplates(CellType type) {
    for (const Look look : ValuesOf<Look>()) {
        if (look == Look::None) continue;
        const auto cell = PoolObjectManager::GetObject<BaseCell>(CellPoolId(type, look));
        EXPECT_EQ(cell ? cell->GetTemplateID() : "", CellPoolId(type, look));
    }
}

TEST(Board, EveryKindOfCellHasItsTemplate) {
    TestGame game;
    ExpectTemplates<BaseType>(CellType::Base);
    ExpectTemplates<PathType>(CellType::Path);
    ExpectTemplates<ObstacleType>(CellType::Obstacle);
    ExpectTemplates<BridgeType>(CellType::Bridge);
    ExpectTemplates<TunnelType>(CellType::Tunnel);
    ExpectTemplates<MiscType>(CellType::Misc);
    ExpectTemplates<BackgroundType>(CellType::Background);
}

TEST(Board, IsReadBackAsItWasBuilt) {
    TestGame game;
    LevelLayout layout = RemoteLevelManager::GetLevelData("Level-003").Layout;
    // These edits make the round trip cover a turned cell and an air way.
    layout.MiscCells.Cells[0]->Rot = 30;
    layout.Waypoints.WaypointsDatas[0].isAirWay = true;
    const auto setup = LevelLayoutSetup::CreateInstance();
    setup->Setup(layout);
    setup->SetupWaypoints(layout);

    LevelLayout read = layout;
    LevelLayoutExtractor::ExtractLayout(read).Waypoints = LevelLayoutExtractor::ExtractWaypoints();
    // Both texts get the same replacement, so "NONE" and an empty string count as equal.
    const auto textOf = [](const LevelLayout& board) { return Replace(ToJson(board).Text(), "\"NONE\"", "\"\""); };
    EXPECT_EQ(textOf(read), textOf(layout));
}

TEST(Board, KeepsNothingOfTheLevelBefore) {
    TestGame game;
    EnterLevel(1);
    // The road runs on out of sight beyond where its path begins, and no path crosses those cells.
    const size_t crossed = PathCell::AvailableWayPointPaths.size();
    EXPECT_LT(crossed, PathCell::AvailablePaths.size());
    EnterLevel(3);
    // The pause is left on purpose: `EnterLevel` waits for an unpaused camera, so a pause that
    // outlived the level would hold up the next line.
    CameraController::SetPause(PauseKeys::kPauseMenu, true);
    EnterLevel(1);
    EXPECT_EQ(Waypoint::Waypoints.size(), 1u);
    EXPECT_EQ(PathCell::AvailablePaths.size(),
              RemoteLevelManager::GetLevelData("Level-001").Layout.PathCells.Cells.size());
    EXPECT_EQ(PathCell::AvailableWayPointPaths.size(), crossed);
    const Ref<PathCell> firstBend = CellAt(PathCell::AvailablePaths, Waypoint::Waypoints[0]->GetPoint(1));
    EXPECT_EQ(firstBend->wayPointsCount(), 2);
    EXPECT_EQ(firstBend->IndexPoint(), 2);

    // Switching the path off and on again must leave it listed once, neither lost nor doubled.
    Waypoint::Waypoints[0]->Host().SetActive(false);
    Waypoint::Waypoints[0]->Host().SetActive(true);
    EXPECT_EQ(Waypoint::Waypoints.size(), 1u);
}

// The road is point 3 of path 0 and point 7 of path 1, and answers with the pair 0 and 3. Though
// added to two paths, it is listed once.
TEST(Board, ASharedRoadGivesThePointOfItsLowestPath) {
    TestGame game;
    const auto road = PoolObjectManager::GetObject<PathCell>("Path-StraightDirt");
    road->AddWAypoint(0, 3);
    road->AddWAypoint(1, 7);
    EXPECT_EQ(std::pair(road->GetWayPoint(), road->IndexPoint()), std::pair(0, 3));
    EXPECT_EQ(PathCell::AvailableWayPointPaths.size(), 1u);
}

TEST(Board, ABigObstacleLeavesFourNamedBuildCells) {
    TestGame game;
    EnterLevel(2);
    const size_t before = EmptyCell::AvailableEmpties.size();
    CellAt(ObstacleCell::AvailableObstacles, {9, 3})->Destroy(false);
    EXPECT_EQ(EmptyCell::AvailableEmpties.size(), before + 4);
    EXPECT_EQ(CellAt(EmptyCell::AvailableEmpties, {10, 4})->Host().Name(), "Empty(10.00, 4.00, 0.00)");
    // Names carry two decimals, and -0.001 rounds to zero, which must be written without a minus
    // sign.
    EXPECT_EQ(UniqueNameSetter::NameAt("Empty", {-0.001f, -2}), "Empty(0.00, -2.00, 0.00)");
}

// No level is entered here, so a cell in the list could only come from the preview.
TEST(Board, APreviewLeavesNoCellsBehind) {
    TestGame game;
    EXPECT_TRUE(LevelPreviewManager::ShowLevel(RemoteLevelManager::GetLevelData("Level-001")));
    EXPECT_TRUE(PathCell::AvailablePaths.empty());
}

TEST(Board, APinchZoomsUnlessTheCameraIsHeld) {
    TestGame game;
    EnterLevel(1);
    // Runs the queue empty after each step, so that the fingers are down before one moves. Their
    // distance grows from 100 to 200, which zooms in and makes the camera's size smaller.
    const auto sizeAfterPinch = [] {
        const auto runFrames = [] {
            while (Input::HasQueuedEvents()) Frame::Run();
        };
        Input::QueuePointerDown({600, 300}, 0);
        Input::QueuePointerDown({700, 300}, 1);
        runFrames();
        Input::QueuePointerMove({800, 300}, 1);
        runFrames();
        Input::QueuePointerUp({600, 300}, 0);
        Input::QueuePointerUp({800, 300}, 1);
        runFrames();
        return Camera::Main()->Size();
    };
    const float opening = Camera::Main()->Size();
    // The held pinch comes first, since it must leave the size at `opening` for the second one to
    // be measured against.
    CameraController::SetPause(PauseKeys::kSaveWave, true);
    EXPECT_EQ(sizeAfterPinch(), opening);
    CameraController::SetPause(PauseKeys::kSaveWave, false);
    EXPECT_LT(sizeAfterPinch(), opening - 1);
}

TEST(Board, ObstaclesAreDrawnByWeight) {
    TestGame game;
    const auto obstacle = [](const std::string& kind) {
        return Template<>::Load("pools/cells/obstacles/Obstacle-" + kind);
    };
    WeightedRandomObstacleCell picker;
    picker.init({{obstacle("Tree"), 5}, {obstacle("Log"), 0}, {obstacle("Rock"), 3}});
    std::map<std::string, int> drawn;
    for (int draw = 0; draw < 800; ++draw) ++drawn[picker.getRandom().Name()];
    // Weight 0 is never drawn, which leaves two names. This is checked before the lookup below, as
    // `[]` would add a missing name.
    EXPECT_EQ(drawn.size(), 2u);
    // Tree has 5 of the 8 parts, so 800 draws give about 500.
    EXPECT_NEAR(drawn[obstacle("Tree").Name()], 500, 50);
}

}  // namespace
}  // namespace redoubt
