/*
 * Checks the rules of GameManager's seasons and wallet, and the clock of DeviceUpTimeManager. The
 * wallet tests write balances straight into the saved state, then earn and spend through
 * GameManager, and compare both the stored fields and the totals. They cover two economies, of
 * which the first keeps earned and bought money apart.
 */
#include "app/game/game_manager.h"

#include <limits>

#include <gtest/gtest.h>

#include "app/boot/device_up_time_manager.h"
#include "app/events/event_manager.h"
#include "state/game_state_manager.h"
#include "tests/support/test_game.h"

namespace redoubt {
namespace {

TEST(GameManager, TheSeasonNumberGivesTheMode) {
    using enum ContentMode;
    // The pairs stand on both sides of each border: -1 to -50 is an event, -51 to -100 endless,
    // -101 to -150 the conveyor belt, and -151 lies beyond it.
    const std::pair<int, ContentMode> cases[] = {
        {0, Main},       {-1, Event},          {-50, Event},         {-51, Endless},
        {-100, Endless}, {-101, ConveyorBelt}, {-150, ConveyorBelt}, {-151, ConveyorMode}};
    int changes = 0;
    const Tracked counter;
    EventManager::Subscribe(EventKeys::ON_GAME_MODE_CHANGE, counter, [&] { ++changes; });
    for (const auto& [season, mode] : cases) {
        GameManager::SetCurrentSeason(season);
        EXPECT_EQ(GameManager::CurrentContentMode(), mode) << season;
    }
    // Eight seasons give seven changes, although some neighbours, such as -1 and -50, share a
    // mode: the event follows the season.
    EXPECT_EQ(changes, 7);  // The first is the season that the game starts in.
}

TEST(Wallet, TheFirstEconomySpendsTheSeasonsMoneyBeforeWhatWasBought) {
    TestGame game;
    GameState& state = *GameStateManager::State;
    state.Seasons.at(0).Money = 100;
    state.Seasons.at(0).SpentMoney = 80;
    GameManager::EarnMoney(50, "Shop", {.isPurchased = true});
    // The season has 100 - 80 = 20 left, and the 50 bought come on top.
    EXPECT_EQ(GameManager::GetMoney(), 70);

    GameManager::SpendMoney(30, "Upgrade");
    // Of the 30 spent, the season pays its last 20, which brings its spent money from 80 to 100.
    // The other 10 are charged to what was bought.
    EXPECT_EQ(state.Seasons.at(0).SpentMoney, 100);
    EXPECT_EQ(state.SpentMoney, 10);
    EXPECT_EQ(GameManager::GetMoney(), 40);
    EXPECT_EQ(GameManager::GetMoney(true), 0);  // No event is selected.
}

TEST(Wallet, OnTheTrainPageBeforeTheFirstRaceWhatWasBoughtPays) {
    TestGame game;
    GameState& state = *GameStateManager::State;
    GameManager::MainMode = MainMode::Train;
    ASSERT_FALSE(state.Train);
    GameManager::EarnMoney(50, "Shop", {.isPurchased = true});

    GameManager::SpendMoney(30, "TimedShopItem");
    // With no train state to draw on, the whole price falls on bought money, and spending does not
    // create that state.
    EXPECT_EQ(state.SpentMoney, 30);
    EXPECT_EQ(GameManager::GetMoney(), 20);
    EXPECT_FALSE(state.Train);
}

TEST(Wallet, TheSecondEconomyKeepsTwoBalances) {
    TestGame game([] { Settings::Set("remote_config", ""); });
    GameState& state = *GameStateManager::State;
    // Selects the second economy, where bought money joins the one soft balance: 50 - 20 leaves
    // 30. Tokens go to the hard balance: 9 - 4 leaves 5.
    state.Inflation = "b";
    state.SoftCurrency = state.HardCurrency = 0;
    GameManager::EarnMoney(50, "Shop", {.isPurchased = true});
    GameManager::SpendMoney(20, "Upgrade");
    GameManager::EarnToken(9, "Victory");
    GameManager::SpendToken(4, "Revive");
    EXPECT_EQ(std::pair(state.SoftCurrency, state.HardCurrency), std::pair(30, 5));
    EXPECT_EQ(std::pair(GameManager::GetMoney(), GameManager::GetToken()), std::pair(30, 5));
}

TEST(Wallet, ABalanceThatAnEditedSaveSetsAtTheLimitStaysThereAndNeverTurnsToADebt) {
    TestGame game;
    GameState& state = *GameStateManager::State;
    constexpr int kMost = std::numeric_limits<int>::max();
    // Earned and bought tokens together pass the limit of int by 90, and the negative spent money
    // pushes the season's balance over it too. Both totals must stop at the limit instead of
    // wrapping round.
    state.Token = kMost - 10;
    state.PurchasedToken = 100;
    state.Seasons.at(0).Money = kMost;
    state.Seasons.at(0).SpentMoney = -100;
    state.TrainTicket = kMost;
    EXPECT_EQ(GameManager::GetToken(), kMost);
    EXPECT_EQ(GameManager::GetMoney(), kMost);
    GameManager::EarnToken(50, "Victory");
    GameManager::EarnMoney(50, "Victory");
    GameManager::EarnTrainTicket(1);
    EXPECT_EQ(std::tuple(state.Token, state.Seasons.at(0).Money, state.TrainTicket), std::tuple(kMost, kMost, kMost));
    // Earning 50 has already filled the earned tokens to the limit. This spends exactly those, so
    // the 100 bought ones remain.
    GameManager::SpendToken(kMost, "Revive");
    EXPECT_EQ(GameManager::GetToken(), 100) << "what was bought, once what was earned is spent";
}

TEST(Wallet, TicketsCannotBeOverspent) {
    TestGame game;
    GameStateManager::State->TrainTicket = 2;
    // A price above the balance takes nothing, not even the two tickets there are.
    GameManager::SpendTicket(3);
    EXPECT_EQ(GameManager::GetTicket(), 2);
    GameManager::SpendTicket(2);
    EXPECT_EQ(GameManager::GetTicket(), 0);
}

TEST(DeviceUpTime, GoesOnFromTheLastStampAfterAReboot) {
    TestGame game;
    // The stamp is in milliseconds. The system has been up for 120 seconds, less than the 5000
    // stamped, which means a reboot, so the time goes on at 5000 + 120 = 5120.
    GameStateManager::State->lastOsUptime = 5'000'000;
    Clock::UseVirtual(0, 120'000);
    DeviceUpTimeManager::Instance->Boot();
    EXPECT_EQ(DeviceUpTimeManager::Now(), TimeSpan::FromSeconds(5120));
    EXPECT_EQ(DeviceUpTimeManager::Absence(), TimeSpan::FromSeconds(120));

    RunSeconds(40);
    // The time is now 5160 seconds, so the stamp is renewed while the game runs and lags by less
    // than 11 seconds.
    EXPECT_GT(GameStateManager::State->lastOsUptime, 5'149'000);
}

}  // namespace
}  // namespace redoubt
