/*
 * Checks small rules of the level editor that need no running game: undo history, snapping while
 * dragging, the outline of a tunnel or bridge, theme and art replacement, and limits on settings.
 * Each test builds its own objects and compares plain results, with whole levels compared as JSON.
 */
#include <gtest/gtest.h>

#include "editor/debug/debug_scene_images.h"
#include "editor/markers/span_outline.h"
#include "editor/settings/level_editor_config.h"
#include "editor/themes/art_replacement_config.h"
#include "editor/tools/drag_rules.h"
#include "editor/undo_history.h"
#include "level/themes/cell_theme_changer.h"
#include "records/level_config.h"

namespace redoubt {
namespace {

TEST(UndoHistory, ForgetsTheOldestAndWhatWasUndoneBeforeAnEdit) {
    UndoHistory history;
    // With room for three, recording "d" drops "a", so two undos reach "b" and a third finds
    // nothing.
    for (const char* snapshot : {"a", "b", "c", "d"}) history.Record(snapshot, 3);
    EXPECT_EQ(history.Undo(), "c");
    EXPECT_EQ(history.Undo(), "b");
    EXPECT_FALSE(history.Undo());
    EXPECT_EQ(history.Redo(), "c");
    history.Record("e", 3);
    EXPECT_FALSE(history.Redo());
    EXPECT_EQ(history.Undo(), "c");
}

TEST(DragRules, SnapInWholeStepsUnlessTheStepIsZero) {
    // With a step of 1, x = 1.9 lands on 1, the whole step below it; a step of 0 keeps 1.9 as it
    // is.
    EXPECT_EQ(StepTowards({2, 3}, {1.9, 3}, 1), Vec2(1, 3));
    EXPECT_EQ(StepTowards({2, 3}, {1.9, 3}, 0), Vec2(1.9, 3));
    TurnDrag turn;
    EXPECT_EQ(turn.Follow({-0.3, 0}, 90), 0);
    EXPECT_EQ(turn.Release({-0.3, 0}, 90), 0);
    EXPECT_EQ(turn.Follow({-0.6, 0}, 90), -90);
    EXPECT_NEAR(turn.Follow({0.4, 0}, 0), 10, 0.001);
}

TEST(SpanOutline, FollowsTheCornersAndEndsOnThePath) {
    const WaypointData path{.Points = {{0, 0}, {0, 10}, {10, 10}}};
    // The numbers are a path index and two distances along the path. 15 is 10 up and 5 to the
    // right, thus (5, 10), and the corner at 10 lies between the ends.
    EXPECT_EQ(SpanOutline(path, {0, 5, 15}), (std::vector<Vec2>{{0, 5}, {0, 10}, {5, 10}}));
    EXPECT_EQ(SpanOutline(path, {0, 15, 5}), (std::vector<Vec2>{{5, 10}, {0, 5}}));
    EXPECT_EQ(SpanOutline(path, {0, 15, 20}), (std::vector<Vec2>{{5, 10}, {10, 10}}));
    EXPECT_EQ(SpanOutline({}, {0, 1, 2}).size(), 2);
}

LevelConfigSO LevelWithObstacles(const std::vector<ObstacleType>& looks) {
    LevelConfigSO level;
    for (const ObstacleType look : looks)
        level.Layout.ObstacleCells.Cells.emplace_back(std::make_shared<ObstacleCellData>())->ObstacleType = look;
    return level;
}

TEST(ThemeChanger, TakesTheFirstSuitableCellOfTheFirstGroupIfItIsOfTheSameType) {
    CellThemeChanger changer;
    changer.Init(FromJson<CellThemeGroups>(Json::ParseYaml(R"(Groups:
      - Cells: [Obstacle-Tree, Obstacle-TreeSnow, Obstacle-TreeSnow2]
      - Cells: [Obstacle-Tree, Obstacle-Rock, Obstacle-RockSnow]
      - Cells: [Obstacle-Log, Path-TurnSnow])")));
    using enum ObstacleType;
    LevelConfigSO level = LevelWithObstacles({Tree, Rock, Log, Well});
    EXPECT_EQ(changer.ChangeTheme(CellTheme::None, level).GetJSON(),
              LevelWithObstacles({Tree, Rock, Log, Well}).GetJSON());
    // Tree is in two groups; the first decides, and its first snow cell is TreeSnow. The snow cell
    // beside Log is a path, not an obstacle, so Log stays, as does Well, which is in no group.
    EXPECT_EQ(changer.ChangeTheme(CellTheme::Snow, level).GetJSON(),
              LevelWithObstacles({TreeSnow, RockSnow, Log, Well}).GetJSON());
}

TEST(ArtReplacement, FollowsNoChainsAndTheFirstPairWins) {
    using enum ObstacleType;
    ArtReplacementConfigSO table;
    table.obstacleTypePairs = {{Tree, Palm}, {Tree, Well}, {Palm, Rock}};
    LevelConfigSO level = LevelWithObstacles({Tree, Palm, Log});
    table.UpdateLevelLayout(level.Layout);
    // Tree becomes Palm and is not looked up again, or it would end as Rock; the second pair for
    // Tree is ignored.
    EXPECT_EQ(level.GetJSON(), LevelWithObstacles({Palm, Rock, Log}).GetJSON());
}

TEST(EditorSettings, AreRefusedOrMadeGoodWhereTheyRunOut) {
    LevelEditorConfig config = LevelEditorConfig::Get();
    config.CellPickerUIData.ColumnCount = 0;
    EXPECT_THROW(config.Validate(), DataError);
    // Index 3 wraps round the two colours to 1, the blue one.
    EXPECT_EQ(CycledColor({Colors::kRed, Colors::kBlue}, 3), Colors::kBlue);
    EXPECT_FALSE(DebugSceneImagesSO().GetNextSprite());
}

}  // namespace

}  // namespace redoubt
