/*
 * Checks the rules behind endless mode on settings built by hand: road planning, wave generation,
 * validation, turret prices and milestone prizes. Each test fills in just the fields its rule
 * reads, mostly with constant curves, so that the expected numbers can be worked out on paper.
 * Only the road test depends on chance, and it seeds the shared generator anew for each map.
 */
#include <gtest/gtest.h>

#include "base/data_error.h"
#include "engine/scene/random.h"
#include "modes/endless/endless_mode_so.h"
#include "modes/endless/endless_turrets_so.h"
#include "modes/endless/run/endless_enemy_generator.h"
#include "modes/endless/run/endless_so.h"
#include "modes/endless/run/road_planner.h"

namespace redoubt {

TEST(EndlessRoads, AlwaysJoinAnEdgeToTheBaseEvenWhenThereIsNoRoomToWind) {
    EndlessSO config;
    config.minWays = config.maxWays = Curve::Constant(3);
    config.minTiwst = Curve::Constant(1);
    config.maxTiwst = Curve::Constant(5);
    for (int seed = 0; seed < 1000; ++seed) {
        Random::Seed(seed);
        // Even seeds get a wide border and odd ones a narrow one. Every 25th seed reports all
        // cells as full, and since those seeds are both odd and even, a full map meets both
        // borders.
        config.borderX = config.borderY = seed % 2 == 0 ? 5 : 1;
        const bool isFull = seed % 25 == 0;
        for (auto road : RoadPlanner{config, {7, 4}, 0, [isFull](MapCell) { return isFull; }}.Generate()) {
            // The map reaches 7 by 4 cells from the base, so a road starts one cell outside it, at
            // 8 or 5.
            ASSERT_TRUE(std::abs(road.front().x) == 8 || std::abs(road.front().y) == 5) << seed;
            ASSERT_EQ(std::ranges::count(road, MapCell{}), 0) << seed;
            // The planner leaves out the base cell. Adding it to this copy lets the loop check the
            // last step too; a length of 1 rules out diagonals and gaps.
            road.emplace_back();
            for (size_t at = 1; at < road.size(); ++at)
                ASSERT_EQ(glm::length((road[at] - road[at - 1]).Corner()), 1) << seed;
        }
    }
}

TEST(EndlessWaves, ShareOutWhatOneRoadCannotTakeAndAreEmptyWithoutWeights) {
    EndlessSO config;
    config.scoreSpeedCurve = Curve::Constant(1);
    config.CurveMultScore = 5000;
    config.enemyWeightsSpeedCurve = {Curve::Constant(1)};
    config.enemyScores = {100};
    config.intervals = {{1, 2}};
    EXPECT_TRUE(EndlessEnemyGenerator().Generate(config, 0, {3, 0}).Attacks.empty());

    config.CurveMultWeights = 1;
    const Wave wave = EndlessEnemyGenerator().Generate(config, 0, {3, 0});
    // A score of 5000 at 100 an enemy buys 50 enemies: 45 go into the first attack and the other 5
    // into a second.
    EXPECT_EQ(std::pair(wave.Attacks.at(0).Count, wave.Attacks.at(1).Count), std::pair(45, 5));
}

TEST(EndlessWaves, RefuseSettingsThatCouldNeverFillOrEndAWave) {
    // Each call starts from fresh valid settings and makes one change. The unchanged case below
    // proves the start valid, so a refusal can come only from that change.
    const auto faultless = [](const std::function<void(EndlessSO&)>& change) {
        EndlessSO config;
        config.scoreSpeedCurve = Curve::Constant(1);
        config.CurveMultScore = 10;
        config.enemyWeightsSpeedCurve = config.enemyLevelCurve = {Curve::Constant(1)};
        config.enemyScores = {5};
        config.intervals = {{1, 2}};
        change(config);
        try {
            config.Validate();
        } catch (const DataError&) {
            return false;
        }
        return true;
    };
    EXPECT_TRUE(faultless([](EndlessSO&) {}));
    EXPECT_FALSE(faultless([](EndlessSO& config) { config.CurveSteps = 0; }));
    EXPECT_FALSE(faultless([](EndlessSO& config) { config.CurveMultScore = 0; }));
    EXPECT_FALSE(faultless([](EndlessSO& config) { config.enemyScores = {0}; }));
    EXPECT_FALSE(faultless([](EndlessSO& config) { config.borderY = 0; }));
    EXPECT_FALSE(faultless([](EndlessSO& config) { config.enemyLevelCurve.clear(); }));
}

TEST(EndlessHangar, PricesFollowTheNeededExperienceWithinTheirBounds) {
    EndlessTurretsSO turrets;
    turrets.baseXp = {5000, 30000, 100};
    turrets.multXp = {1, 1, 1000};
    turrets.cashFor100Xp = {10, 10, 10};
    turrets.cashToTokenMult = 1;
    EXPECT_EQ(turrets.CashPrice(0, 0), 100);
    EXPECT_EQ(turrets.CashPrice(1, 0), 250);
    // Missing 4 and 30000 experience: tokens of 0.4 and 3000.
    EXPECT_EQ(turrets.TokenPrice(0, 0, 4996), 1);
    EXPECT_EQ(turrets.TokenPrice(1, 0, 0), 2500);
    // With 6000 experience against a need of 5000 nothing is missing, and the price turns negative
    // instead of being raised to the minimum of 1.
    EXPECT_LT(turrets.TokenPrice(0, 0, 6000), 0);
    // However far a saved level lies, the need stays a whole number that can be shown and paid.
    EXPECT_EQ(turrets.NeededXp(2, 40), std::numeric_limits<int>::max());
    EXPECT_GT(turrets.CashPrice(2, 40), 100);
    EXPECT_EQ(turrets.TokenPrice(2, 40, 0), 2500);
}

TEST(EndlessPrizes, AddUpTheirCashButGiveOnlyTheHighestCards) {
    EndlessLevel level;
    level.wave60Rewards = {{{ItemType::MG, {}}}, 1};
    level.wave90Rewards = {{}, 10};
    level.wave120Rewards = {{{ItemType::Fire, {}}}, 100};
    // Waves count from zero, so the prize for wave 60 comes at 59. The amounts 1, 10 and 100 show
    // in the sum which prizes went in: 111 means all three.
    for (const auto& [waves, cash] : {std::pair{58, 0}, {59, 1}, {89, 11}, {119, 111}})
        EXPECT_EQ(level.MilestoneReward(waves).cash, cash);
    EXPECT_EQ(level.MilestoneReward(119).cards.at(0).type, ItemType::Fire);
}

}  // namespace redoubt
