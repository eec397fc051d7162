/*
 * Checks how the battery refills with time, what a play costs and when the dialog for an empty
 * battery appears. Time passes only by skipping the clock, and the charge is read after an
 * explicit refresh or a spending.
 */
#include <gtest/gtest.h>

#include "app/boot/device_up_time_manager.h"
#include "app/screens/ui_manager.h"
#include "meta/battery/battery_manager.h"
#include "state/game_state_manager.h"
#include "tests/support/test_game.h"

namespace redoubt {
namespace {

float ChargeAfter(double seconds) {
    Clock::Skip(seconds);
    BatteryManager::Refresh();
    return BatteryManager::CurrentCharge();
}

TEST(Battery, RefillsFromTheMomentOfSpendingAndNeverDrains) {
    TestGame game;
    Clock::Skip(9000);
    BatteryManager::Use();
    EXPECT_NEAR(ChargeAfter(180), 85, 0.01);

    // The last charge now lies a day ahead. The refresh must not take anything for the negative
    // time; it gives one point, 85 to 86.
    GameStateManager::State->LastTimeBatteryCharged = (DeviceUpTimeManager::Now() + TimeSpan::FromDays(1)).Ticks();
    EXPECT_NEAR(ChargeAfter(0), 86, 0.01);
    EXPECT_EQ(ChargeAfter(9000), 100);
}

TEST(Battery, SpendingBeforeTheFirstStepKeepsWhatWasEarnedAway) {
    TestGame game;
    GameStateManager::State->BatteryCharge = 30;
    GameStateManager::State->LastTimeBatteryCharged = DeviceUpTimeManager::Now().Ticks();
    Clock::Skip(1800);
    // A point takes 36 seconds, so 1800 seconds earn 50. They are credited before the segment of
    // 20 is taken: 30 + 50 - 20 = 60.
    BatteryManager::Use();
    EXPECT_NEAR(BatteryManager::CurrentCharge(), 60, 0.01);
}

TEST(Battery, APlayTakesASegmentUnlessEnergyIsUnlimitedOrShort) {
    TestGame game;
    // Five segments of 20 empty a full battery, so the sixth play is refused and opens the dialog.
    for (int play = 0; play < 5; ++play) EXPECT_TRUE(BatteryManager::TryStartPlay());
    EXPECT_FALSE(UIManager::IsShowingUI(ScreenIds::UIBatteryDialogPopUp));
    EXPECT_FALSE(BatteryManager::TryStartPlay());
    EXPECT_TRUE(UIManager::IsShowingUI(ScreenIds::UIBatteryDialogPopUp));

    BatteryManager::SetUnlimitedTimer(60);
    EXPECT_TRUE(BatteryManager::TryStartPlay());
    EXPECT_EQ(BatteryManager::CurrentCharge(), 0);
    Clock::Skip(61);
    EXPECT_FALSE(BatteryManager::IsUnlimited());

    BatteryManager::Full();
    EXPECT_FALSE(UIManager::IsShowingUI(ScreenIds::UIBatteryDialogPopUp));
}

}  // namespace
}  // namespace redoubt
