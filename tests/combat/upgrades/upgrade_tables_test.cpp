/*
 * Checks the arithmetic that turns upgrade tables into turret figures. Step parses a JSON step,
 * which is applied to a plain TurretData; the later tests look up real turrets and therefore need
 * a running TestGame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "combat/turrets/turret_data.h"
#include "combat/turrets/turret_so.h"
#include "combat/turrets/turrets_manager.h"
#include "combat/upgrades/turret_so_extention.h"
#include "state/progress/game_progress_manager.h"
#include "tests/support/expected_errors.h"
#include "tests/support/test_game.h"

namespace redoubt {
namespace {

using namespace TurretSOExtention;

UpgradesInfo::UpgradeInfo Step(std::string_view json) {
    return FromJson<UpgradesInfo::UpgradeInfo>(Json::Parse(json));
}

TEST(UpgradeTables, AStepMultipliesAddsSetsAndSkipsWhatItDoesNotKnow) {
    TurretData data;
    data.SlowDownPercent = 0.5f;
    ApplyUpgrade(Step(R"({"AoeDamage": 3, "Radius": 2.5, "TargetCount": 2.7, "Duration": 0.5, "Duration2": 1.5,
                          "SlowDownPercent": 1.8})"),
                 data);
    EXPECT_THAT(TakeLoggedErrors(), testing::ElementsAre("Invalid Upgrade Key"));
    // Radius is multiplied, TargetCount drops its fraction, and durations become ticks at 63 a
    // second with halves going to the even number: 31.5 gives 32 and 94.5 gives 94. AoeDamage
    // stays at 1, being the refused key.
    EXPECT_EQ(std::tuple(data.AoeDamage, data.Radius, data.TargetCount, data.Duration, data.Duration2),
              std::tuple(1, 2.5f, 2, 32, 94));
    EXPECT_EQ(data.SlowDownPercent, kMostSlowDown);

    ApplyRunTimeUpgrade(Step(R"({"AoeDamage": 3, "SlowDownPercent": 0.9, "StartAngle": 300})"), data);
    EXPECT_EQ(std::tuple(data.AoeDamage, data.SlowDownPercent, data.startAngle), std::tuple(3, 0.9f, 300));
}

TEST(UpgradeTables, TheHangarEarnsStepsLevelByLevel) {
    TestGame game;
    const TurretSO& gun = *TurretsManager::GetTurret(TurretID::MG_S1);
    GameProgressManager::GetCurrentHangarTurrets().Set("MG", {9, 2});
    EXPECT_EQ(EarnedSteps(gun, 0).size(), gun.UpgradesInfoList[0].Upgrade.size());
    // The base step and the two set above; the next level has its base step alone.
    EXPECT_EQ(EarnedSteps(gun, 1).size(), 3);
    EXPECT_EQ(EarnedSteps(gun, 2).size(), 1);
    EXPECT_EQ(EarnedSteps(gun, 3).size(), 0);
}

TEST(UpgradeTables, EndlessLevelsGrowInBandsOfTenUntilThirty) {
    TestGame game;
    const auto gain = [](int level) {
        TurretData data;
        return LevelUpDataEndlessNoGarbage(*TurretsManager::GetTurret(TurretID::MG_Endless), level, data).Damage;
    };
    for (const int first : {1, 10, 20}) {
        // The last level of the band: 1 gives 9, 10 gives 19 and 20 gives 29.
        const int last = first / 10 * 10 + 9;
        EXPECT_EQ(gain(first), gain(last));
        EXPECT_GT(gain(last), gain(last + 1));
    }
    EXPECT_EQ(gain(30), 1);
}

}  // namespace
}  // namespace redoubt
