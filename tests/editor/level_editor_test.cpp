/*
 * Drives the level editor as a user would, through queued pointer and wheel input and the editor's
 * own events, and checks the level it would save. The fixture starts the game, loads the editor
 * scene and pastes kSmallLevel, so each test begins from the same known board. Take picks a tool,
 * Sweep drags or clicks with it, and Layout or Snapshot extracts the result. Many tests keep a
 * Snapshot from the start and expect undo, or a refused edit, to lead back to exactly that text.
 */
#include "editor/level_editor.h"

#include <gtest/gtest.h>

#include "app/events/event_manager.h"
#include "app/scenes/level_scene_manager.h"
#include "editor/level_editor_data.h"
#include "editor/settings/level_editor_config.h"
#include "editor/shell/level_editor_popup.h"
#include "editor/shell/sections_ui.h"
#include "engine/render/camera.h"
#include "level/board/base_cell.h"
#include "level/catalogue/edited_levels.h"
#include "level/catalogue/levels_config.h"
#include "level/catalogue/remote_level_manager.h"
#include "meta/menu/ui_splash_screen.h"
#include "platform/desktop/desktop.h"
#include "state/game_state_manager.h"
#include "tests/support/test_game.h"

namespace redoubt {
namespace {

using Tool = LevelEditorToolType;

/// A rock, a tree of the scenery, a carrier, and two paths of which the second has a tunnel and a bridge.
constexpr const char* kSmallLevel = R"({"Layout": {
    "ObstacleCells": {"Cells": [{"ObstacleType": "Rock", "Pos": {"x": 2, "y": 7}}]},
    "MiscCells": {"Cells": [{"MiscType": "WildTree", "Pos": {"x": 5.5, "y": 7.5}}]},
    "Waypoints": {"WaypointsDatas": [{"Points": [{"x": 0, "y": 1}, {"x": 9, "y": 1}]},
                                     {"Points": [{"x": 0, "y": 4}, {"x": 12, "y": 4}]}]},
    "TunnelsInfo": {"Tunnels": [{"_pathId": 1, "_startPoint": 2, "_endPoint": 4}]},
    "BridgesInfo": {"Bridges": [{"_pathId": 1, "_startPoint": 6, "_endPoint": 8}]},
    "PersonnelCarriersInfo": {"PersonnelCarriers": [{"TargetPos": {"x": 8, "y": 6}, "TargetUpAxis": {"x": 1}}]},
    "CameraBounds": {"Min": {"x": -2, "y": -2}, "Max": {"x": 16, "y": 10}}}})";

class LevelEditorTest : public testing::Test {
protected:
    // The steps depend on each other: the splash screen must have ended before the scene is
    // loaded, and the editor's Instance must exist and loading be over before anything is pasted.
    // The member _game is already constructed when this body starts.
    LevelEditorTest() {
        GameStateManager::State->privacyPolicyScene = true;
        GameStateManager::State->UserAge = 12;
        TestGame::RunUntil([] { return UISplashScreen::IsEnded; });
        LevelSceneManager::Load("LevelEditor");
        TestGame::RunUntil([] { return LevelEditor::Instance && !LevelSceneManager::IsLoading(); });
        for (int frame = 0; frame < 60; ++frame) Frame::Run();
        Desktop::SetClipboardText(kSmallLevel);
        Editor().PasteFromClipBoard();
    }

    static LevelEditor& Editor() { return *LevelEditor::Instance; }
    static LevelLayout Layout() { return Editor().ExtractData().Layout; }
    static std::string Snapshot() { return Editor().ExtractData().GetJSON(); }

    // The result of the search is used without a check, so isWanted has to match at least one
    // configured section.
    static void Enter(auto isWanted) {
        SectionsUI::Enter(*std::ranges::find_if(LevelEditorConfig::Get().SectionsData.Sections, isWanted));
    }

    /// On the second path, which is chosen before the section is entered.
    static void Take(Tool tool) {
        EventManager::Fire(EventKeys::ON_LEVEL_EDITOR_WAYPOINT_SWITCH, 1);
        Enter([tool](const LevelEditorSectionData& section) { return section.IsToolAvailable(tool); });
        EventManager::Fire(EventKeys::ON_LEVEL_EDITOR_TOOL_SWITCH, tool);
        Frame::Run();
    }

    // Takes world positions and converts each with the camera as it stands at that moment. Three
    // frames follow each event so that the editor can react before the next one. Equal ends make a
    // click.
    static void Sweep(Vec2 from, Vec2 to) {
        const auto step = [](auto queue, Vec2 position) {
            queue(Camera::Main()->WorldToScreen(position), 0);
            for (int frame = 0; frame < 3; ++frame) Frame::Run();
        };
        step(Input::QueuePointerDown, from);
        step(Input::QueuePointerMove, to);
        step(Input::QueuePointerUp, to);
    }

    TestGame _game;
};

TEST_F(LevelEditorTest, EveryShippedLevelComesBackEqualFromLoadAndCopy) {
    const LevelsBranch& shipped = LevelsConfigSO::Get().GetLevels("default");
    ASSERT_FALSE(shipped.Levels().empty());
    for (const std::string& name : shipped.Levels()) {
        Editor().Load(name, "");
        // Compared inside EXPECT_TRUE, so a failure prints the level's name and not two whole
        // levels of JSON.
        EXPECT_TRUE(Snapshot() == shipped.LoadLevel(name).GetJSON()) << name;
        Frame::Run();
    }
    Editor().Copy();
    EXPECT_TRUE(Desktop::ClipboardText() == Snapshot());
}

TEST_F(LevelEditorTest, EachToolMakesItsEditAndIsUndoneExactly) {
    // Each row gives a tool, a sweep and a piece of JSON that must appear afterwards. Cells land
    // on whole positions: the rock dropped at (4.7, 2.2) is saved at (4, 2). Spans count distance
    // along the second path, which is 12 long. The tunnel from 2 to 4, with its start dragged past
    // the path's end, becomes 4 to 12, the smaller number first; the bridge's start dragged before
    // the path stops at 0.
    const struct {
        Tool tool;
        Vec2 from, to;
        const char* result;
    } edits[] = {
        {Tool::Remove, {2.5, 7.5}, {2.5, 7.5}, R"("ObstacleCells":{"Cells":[]})"},
        {Tool::Move, {2.5, 7.5}, {4.7, 2.2}, R"("Pos":{"x":4.0,"y":2.0)"},
        {Tool::Rotate, {2.5, 7.5}, {2.5, 7.5}, R"("Rot":15.0)"},
        {Tool::Scale, {5.5, 7.5}, {6.5, 8.5}, R"("Scale":{"x":1.25,"y":1.25)"},
        {Tool::MirrorX, {2.5, 7.5}, {2.5, 7.5}, R"("FlipX":true)"},
        {Tool::MirrorY, {5.5, 7.5}, {5.5, 7.5}, R"("FlipY":true)"},
        {Tool::Clone, {2.5, 7.5}, {3.5, 5.5}, R"("Pos":{"x":3.0,"y":5.0)"},
        {Tool::WaypointAdd, {3.2, -1.7}, {3.2, -1.7}, R"({"x":12.0,"y":4.0},{"x":3.0,"y":-2.0}])"},
        {Tool::WaypointMove, {12.5, 4.5}, {13.1, 6.9}, R"({"x":0.0,"y":4.0},{"x":13.0,"y":6.0}])"},
        {Tool::WaypointRemove, {0.5, 4.5}, {0.5, 4.5}, R"("Points":[{"x":12.0,"y":4.0}])"},
        {Tool::WaypointTunnelAdd, {14, 6}, {14, 6}, R"("_startPoint":12.0,"_endPoint":12.0}]},"BridgesInfo")"},
        {Tool::WaypointTunnelMove, {2.5, 4.5}, {14, 6}, R"("_startPoint":4.0,"_endPoint":12.0)"},
        {Tool::WaypointTunnelRemove, {4.5, 4.5}, {4.5, 4.5}, R"("Tunnels":[])"},
        {Tool::WaypointBridgeAdd, {14, 6}, {14, 6}, R"("_endPoint":8.0},{"_pathId":1,"_startPoint":12.0)"},
        {Tool::WaypointBridgeMove, {6.5, 4.5}, {-2, 4}, R"("_startPoint":0.0,"_endPoint":8.0)"},
        {Tool::WaypointBridgeRemove, {8.5, 4.5}, {8.5, 4.5}, R"("Bridges":[])"},
        {Tool::HelicopterSpotMove, {8.1, 6.1}, {9.3, 5.8}, R"("TargetPos":{"x":9.0,"y":5.5)"},
        {Tool::HelicopterSpotRotate, {8, 6}, {8, 6}, R"("TargetUpAxis":{"x":0.7071)"},
    };
    const std::string before = Snapshot();
    for (const auto& edit : edits) {
        SCOPED_TRACE(NameOf(edit.tool));
        Take(edit.tool);
        Sweep(edit.from, edit.to);
        EXPECT_NE(Snapshot().find(edit.result), std::string::npos) << Snapshot();
        // One undo has to take back the whole sweep, and the next row relies on it, since the rows
        // share one board.
        Editor().Undo();
        EXPECT_EQ(Snapshot(), before);
    }
}

TEST_F(LevelEditorTest, PlacingReplacesOnlyTheCellThatWasClickedLast) {
    const auto place = [](const char* id) {
        EventManager::Fire(EventKeys::ON_LEVEL_EDITOR_CLICK_TEMPLATE, CellTemplate::Find(id)->Get<BaseCell>());
    };
    const std::string before = Snapshot();
    place("Empty");
    EXPECT_EQ(Snapshot(), before) << "nothing was marked";

    Sweep({2.5, 7.5}, {2.5, 7.5});
    // This click on bare ground moves the mark away from the rock, so the placing below fills (9,
    // 6) and leaves the rock alone.
    Sweep({9.5, 6.5}, {9.5, 6.5});
    place("Empty");
    EXPECT_EQ(Layout().ObstacleCells.Cells.size(), 1);
    EXPECT_EQ(Vec2(Layout().EmptyCells.Cells.at(0)->Pos), Vec2(9, 6));

    Sweep({2.5, 7.5}, {2.5, 7.5});
    place("Empty");
    EXPECT_TRUE(Layout().ObstacleCells.Cells.empty());
    // Two placings need two undos; the clicks that marked the cells add no steps of their own.
    Editor().Undo();
    Editor().Undo();
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(LevelEditorTest, CellsOutsideTheLayerTakeNoClicks) {
    Take(Tool::Remove);
    // Sent after the tool is chosen. In this layer the tree ignores the remove tool while the rock
    // is still taken.
    EventManager::Fire(EventKeys::ON_LEVEL_EDITOR_LAYER_SWITCH, 2);
    Sweep({5.5, 7.5}, {5.5, 7.5});
    Sweep({2.5, 7.5}, {2.5, 7.5});
    EXPECT_EQ(Layout().MiscCells.Cells.size(), 1);
    EXPECT_TRUE(Layout().ObstacleCells.Cells.empty());
}

TEST_F(LevelEditorTest, ACameraLimitStopsAtTheOriginAndOnlyTheBareBoardPans) {
    Enter([](const LevelEditorSectionData& section) { return section.IsCameraZoneAvailable; });
    const Vec2 view = Camera::Main()->Position();
    // Drags the left limit from -2 towards 5; it stops at 0, and the camera stays put because the
    // drag took hold of a limit.
    Sweep({-2, 4}, {5, 4});
    EXPECT_EQ(Layout().CameraBounds.Min, Vec2(0, -2));
    EXPECT_EQ(Camera::Main()->Position(), view);
    Editor().Undo();
    EXPECT_EQ(Layout().CameraBounds.Min, Vec2(-2, -2));
    // A drag on the bare board moves the view the other way: two units to the right shift the
    // camera two to the left.
    Sweep({10, 8}, {12, 8});
    EXPECT_NEAR(Camera::Main()->Position().x, view.x - 2, 0.01);
}

TEST_F(LevelEditorTest, TheWheelZoomsNoFurtherThanTheGrid) {
    const auto turn = [](float notches) {
        Input::QueueWheel(notches);
        Frame::Run();
    };
    // Leaves the pointer over the board before the wheel is turned.
    Sweep({10, 8}, {10, 8});
    // A hundred notches overshoot either end of the zoom, so what is read afterwards is the limit
    // itself.
    turn(100);
    EXPECT_FLOAT_EQ(Camera::Main()->Size(), 2.8f);
    turn(-100);
    EXPECT_NEAR(Camera::Main()->VisibleArea().min.x, -30, 0.01);
    EXPECT_NEAR(Camera::Main()->VisibleArea().max.x, 30, 0.01);
}

TEST_F(LevelEditorTest, SpansFollowTheirPathWhenAPathIsRemoved) {
    // The second path moves up to index 0, and the tunnel that named path 1 has to be renumbered
    // with it.
    Editor().Data().RemoveWaypoint(0);
    EXPECT_EQ(Layout().TunnelsInfo.Tunnels.at(0).PathId, 0);
    EXPECT_EQ(Layout().Waypoints.WaypointsDatas.at(0).Index, 0);
    // Removes the last path, which has to take its spans along; a span added afterwards has no
    // path to lie on and must not appear.
    Editor().Data().RemoveWaypoint(0);
    Editor().Data().AddSpanToActiveWayPoint(SpanKind::Tunnel, {});
    EXPECT_TRUE(Layout().TunnelsInfo.Tunnels.empty());
    EXPECT_TRUE(Layout().BridgesInfo.Bridges.empty());
}

TEST_F(LevelEditorTest, AnUnusablePasteChangesNothing) {
    const std::string before = Snapshot();
    // The cases run from text that is no JSON, through a wrong or missing root, to an unknown enum
    // number, a null cell and a bridge on path 0 of a level without paths.
    for (const char* text : {"", "[1]", "{}", R"({"Layout": null})", R"({"Layout": {}, "Health": 300})",
                             R"({"Layout": {"PathCells": {"Cells": [{"PathType": 999}]}}})",
                             R"({"Layout": {"PathCells": {"Cells": [null]}}})",
                             R"({"Layout": {"BridgesInfo": {"Bridges": [{"_pathId": 0}]}}})"}) {
        // Hidden before each paste, so that a popup left over from the previous case cannot
        // satisfy the check.
        LevelEditorPopup::Instance->Hide();
        EXPECT_FALSE(Editor().Paste(text)) << text;
        EXPECT_TRUE(LevelEditorPopup::Instance->IsShown()) << text;
        EXPECT_EQ(Snapshot(), before) << text;
    }
}

TEST_F(LevelEditorTest, AnUnfinishedLevelIsKeptForTheEditorButNotPlayed) {
    const std::string unfinished = Snapshot();
    // A branch that does not exist: afterwards the default branch must still have no edited copy
    // of the level.
    Editor().Save("Level-001", "no-such-branch");
    EXPECT_FALSE(EditedLevels::Find(LevelsConfigSO::Get().GetLevels("default"), "Level-001"));
    Editor().Save("Level-001", "");
    // Empties the board first, so an equal snapshot after loading can come from the saved copy
    // alone.
    Editor().ClearCells(true);
    Editor().Load("Level-001", "");
    EXPECT_EQ(Snapshot(), unfinished);
    // The pasted level has no waves, so finding some shows that the game was given another level
    // than the unfinished one.
    EXPECT_FALSE(RemoteLevelManager::GetLevelData("Level-001").Waves.empty());
}

}  // namespace

}  // namespace redoubt
