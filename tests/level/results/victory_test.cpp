/*
 * Checks what a victory pays and where the player goes next. The reward rules are called directly
 * with plain values, while the screen tests win a running level and work the banner that this
 * opens. Earlier levels are given stars first, because progress decides how a win is treated.
 * Tests that change a remote default do so last, after the expectations that rely on the usual
 * value.
 */
#include <gtest/gtest.h>

#include "app/screens/ui_manager.h"
#include "level/match/level_manager.h"
#include "level/results/level_finished_info.h"
#include "level/results/victory_banner_v2.h"
#include "platform/network/remote_values.h"
#include "records/level_data.h"
#include "state/progress/game_progress_manager.h"
#include "tests/support/test_level.h"

namespace redoubt {
namespace {

constexpr LevelFinishedInfo kFirstWin{.NewLevel = true, .NewRecord = true, .FirstTime = true};
constexpr LevelFinishedInfo kRecord{.NewRecord = true};
constexpr LevelFinishedInfo kReplay{};

TEST(VictoryRewards, StarsFollowTheHeartsLeft) {
    // The pairs sit on both sides of each threshold: 4 and 5 hearts part one star from two, 9 and
    // 10 part two from three. 200 shows that more hearts earn no further star.
    for (const auto& [hearts, stars] : {std::pair<uint8_t, int>{1, 1}, {4, 1}, {5, 2}, {9, 2}, {10, 3}, {200, 3}}) {
        // A uint8_t would be printed as a character, so it is widened to show the number.
        EXPECT_EQ(CalculateStars({.Health = hearts}), stars) << int{hearts};
    }
}

TEST(VictoryRewards, ReplaysPayLess) {
    const TestGame game;
    EXPECT_EQ(PayForVictory(100, 3, kFirstWin), (VictoryPay{100, 40, true, 10}));
    // A record alone halves the money, 100 to 50, but keeps all 40 tokens. Without a record the
    // tokens are halved too, to 20.
    EXPECT_EQ(PayForVictory(100, 3, kRecord), (VictoryPay{50, 40, true, 10}));
    EXPECT_EQ(PayForVictory(100, 3, kReplay), (VictoryPay{50, 20}));
    EXPECT_EQ(PayForVictory(33, 2, kFirstWin), (VictoryPay{33, 6}));
    EXPECT_EQ(PayForVictory(100, 1, kFirstWin), (VictoryPay{100, 0}));

    RemoteValues::SetDefault("level_token_reward_x", "0.09");
    EXPECT_FALSE(PayForVictory(1000, 3, kFirstWin).paysTokens);
}

TEST(VictoryRewards, ThePiggyBankGetsAShareForEachStar) {
    const TestGame game;
    const LevelData level{.SoftCurrencyPiggyBankReward = {{10}, {20}},
                          .HardCurrencyPiggyBankReward = {{1}, {2}, {4}, {8}}};
    // The lists are summed up to the number of stars. Three stars give 10 + 20 = 30, as the
    // missing third entry adds nothing, and 1 + 2 + 4 = 7, as the fourth entry is out of reach.
    EXPECT_EQ(ShareForPiggyBank(level, 1), (PiggyBankShare{10, 1}));
    EXPECT_EQ(ShareForPiggyBank(level, 3), (PiggyBankShare{30, 7}));

    // With the mode switched off, the level's own lists no longer count: two stars would have
    // given 30 and 3.
    RemoteValues::SetDefault("piggybank_mode_active_state", "false");
    EXPECT_EQ(ShareForPiggyBank(level, 2), (PiggyBankShare{100, 10}));
}

class VictoryScreen : public testing::Test {
protected:
    static VictoryBanner_v2& WinWith(uint8_t hearts) {
        // Reward and hearts must be set before Win(), which opens the banner within the call. The
        // returned reference is valid while that screen exists.
        LevelManager::Instance->Config->CompleteReward = {100};
        LevelManager::Instance->Config->Health = hearts;
        LevelManager::Instance->Win();
        return *UIManager::GetOpenUI<VictoryBanner_v2>(ScreenIds::UIVipPassVictoryScreen);
    }

    static void Pass(int levels) {
        for (int index = 0; index < levels; ++index) GameProgressManager::UpdateStarList(index, 1);
    }

    TestLevel level{2};
};

TEST_F(VictoryScreen, AnAdvertisementPaysOnlyIfItIsWatchedToItsEnd) {
    Pass(1);
    VictoryBanner_v2& screen = WinWith(5);
    // Read after the win, so that the difference below holds the advertisement's pay and not the
    // victory's.
    const int money = GameManager::GetMoney();
    const int tokens = GameManager::GetToken();
    screen.OnCashRewardAdvFinished(false);
    EXPECT_EQ(GameManager::GetMoney(), money);
    EXPECT_TRUE(UIManager::IsShowingUI(ScreenIds::UIBasicDialogPopUp));
    // The same screen is asked again: an advertisement broken off does not use up the offer.
    screen.OnCashRewardAdvFinished(true);
    EXPECT_EQ(GameManager::GetMoney(), money + 40);
    EXPECT_EQ(GameManager::GetToken(), tokens);
}

TEST_F(VictoryScreen, NextLeadsToTheMapFromAnOldLevel) {
    Pass(10);
    WinWith(10).Next();
    TestGame::RunUntil([] { return Scene::Name() == "Menu"; });
}

TEST_F(VictoryScreen, NextLeadsToTheMapFromTheLastLevelOfASeason) {
    // This is the last valid index. Moving on from it must not leave CurrentLevel at kLevelCount,
    // one past the end.
    GameManager::CurrentLevel = Season::kLevelCount - 1;
    Pass(GameManager::CurrentLevel);
    WinWith(10).Next();
    TestGame::RunUntil([] { return Scene::Name() == "Menu"; });
    EXPECT_LT(GameManager::CurrentLevel, Season::kLevelCount);
}

}  // namespace
}  // namespace redoubt
