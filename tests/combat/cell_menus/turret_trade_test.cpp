#include "combat/cell_menus/turret_trade.h"

#include <gtest/gtest.h>

namespace redoubt {
namespace {

TEST(TurretTrade, RefundsThreeQuartersOfWhatWasPaidRoundedDown) {
    EXPECT_EQ(TurretTrade::Refund(100, 0, false), 75);
    EXPECT_EQ(TurretTrade::Refund(100, 2, false), 225);
    EXPECT_EQ(TurretTrade::Refund(35, 0, false), 26);
    EXPECT_EQ(TurretTrade::Refund(100, 0, true), 150);
    EXPECT_EQ(TurretTrade::Refund(100, 2, true), 300);
}

TEST(TurretTrade, SpendingEverythingStopsAtTheLastLevelAndSurvivesAFreeTurret) {
    EXPECT_EQ(TurretTrade::AffordableUpgrades(1000, 300, 255), 3);
    EXPECT_EQ(TurretTrade::AffordableUpgrades(1000, 300, 2), 2);
    EXPECT_EQ(TurretTrade::AffordableUpgrades(1000, 0, 255), 0);
    EXPECT_EQ(TurretTrade::AffordableUpgrades(-500, 100, 255), 0);
}

}  // namespace
}  // namespace redoubt
