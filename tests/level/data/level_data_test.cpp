/*
 * Covers how partial JSON is laid over a level, and how a path is measured. A remote override and
 * a paste follow different rules about what they keep, and a path turns lengths into points and
 * points back into lengths.
 */
#include "records/level_data.h"

#include <gtest/gtest.h>

#include "level/catalogue/remote_level_manager.h"
#include "records/level_config_so_serializable.h"
#include "tests/support/test_game.h"

namespace redoubt {
namespace {

TEST(LevelData, AnOverrideIsAppliedWholeButKeepsWavesRewardAndTurretKinds) {
    TestGame game;
    const LevelData shipped = RemoteLevelManager::GetLevelData("Level-002");
    LevelData level = shipped;
    level.LoadFromRemoteConfig(
        FromJson<LevelConfigSOSerializable>(Json::Parse(R"({"Health": 3, "Turrets": [{"TurretID": 9, "Count": 4}]})")));
    EXPECT_EQ(level.Health, 3);
    EXPECT_EQ(level.Money, 100);
    EXPECT_EQ(level.Waves.size(), shipped.Waves.size());
    EXPECT_EQ(level.CompleteReward.Default, shipped.CompleteReward.Default);
    // The override asks for turret 9, but only its count is taken. It lists a single turret, so
    // the second keeps its upgrade.
    EXPECT_EQ(level.Turrets[0].TurretID, shipped.Turrets[0].TurretID);
    EXPECT_EQ(level.Turrets[0].Count, 4);
    EXPECT_EQ(level.Turrets[1].Upgrade, shipped.Turrets[1].Upgrade);
}

TEST(LevelData, APasteChangesOnlyWhatItNamesAndNothingIfItIsBad) {
    LevelConfigSO level{.Health = 7};
    level.FillLevelAssetFromJson(R"({"Money": 5})");
    // Money stands before the faulty Waves, yet it must stay at 5: a paste is taken whole or not
    // at all.
    EXPECT_THROW(level.FillLevelAssetFromJson(R"({"Money": 6, "Waves": 1})"), DataError);
    EXPECT_EQ(level.Health, 7);
    EXPECT_EQ(level.Money, 5);
}

TEST(WaypointData, MeasuresAlongItsPoints) {
    // The path is 3 + 4 = 7 long. Its doubled point makes a stretch of no length, which must not
    // lead to a division by zero. Length 5 lies 2 up the second leg, at (3, 2), and (4, 1) is
    // nearest to (3, 1), so it measures 3 + 1 = 4.
    const WaypointData path{.Points = {{0, 0}, {3, 0}, {3, 0}, {3, 4}}};
    EXPECT_EQ(path.GetPointAtLenght(5), Vec2(3, 2));
    EXPECT_EQ(path.GetPointAtLenght(-1), Vec2(-1, 0));
    EXPECT_EQ(path.GetPointAtLenght(7), Vec2(0, 0));
    EXPECT_EQ(path.GetPointIndexAtLenght(9), 3);
    EXPECT_EQ(path.GetPointLenght({4, 1}), 4);
    EXPECT_EQ(path.GetPointLenght({3, 9}), 7);
    EXPECT_EQ(WaypointData::GetClosestPointOnSegment({3, 0}, {3, 0}, {1, 1}), Vec2(3, 0));
}

}  // namespace
}  // namespace redoubt
