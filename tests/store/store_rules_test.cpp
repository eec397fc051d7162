/*
 * Checks what the store sells and pays out: first-purchase multipliers, discounted packs, the sale
 * window, the daily reward and the piggy bank. Except for the plain sum on the daily cash, each
 * test boots the real game and reads the outcome back from pack ids, tags, saved state and
 * balances. Remote values have to be in place before that boot, so they are written in the
 * function handed to `TestGame`. Time is virtual and moves only with frames or `Clock::Skip`,
 * which lets a test land exactly on a limit.
 */
#include <algorithm>
#include <cctype>

#include <gmock/gmock.h>

#include "app/game/game_manager.h"
#include "base/files.h"
#include "base/format.h"
#include "engine/scene/time.h"
#include "platform/desktop/device.h"
#include "platform/settings.h"
#include "platform/storage/data_folder.h"
#include "state/game_state_manager.h"
#include "store/catalogue/discounts.h"
#include "store/catalogue/first_purchase_manager.h"
#include "store/catalogue/iap_manager.h"
#include "store/daily_reward/daily_calendar.h"
#include "store/daily_reward/daily_reward_so.h"
#include "store/piggy_bank/piggy_bank_manager.h"
#include "tests/support/test_game.h"

namespace redoubt {

namespace {

/// Boots with these remote values.
void Remote(const std::string& document) {
    const std::filesystem::path file = DataFolder::Path() / "remote.json";
    WriteFile(file, document);
    Settings::Set("remote_config", file.string());
}

// The cast is to a reference, so an item of another kind throws `std::bad_cast` and fails the
// test.
const IAPCurrencyItemData& Pack(std::string_view id) {
    return dynamic_cast<const IAPCurrencyItemData&>(*IAPManager::GetConfigDataFromId(id));
}

/// A first purchase under the rule that multiplies by the parameter.
class FirstPurchaseMultiplied : public testing::TestWithParam<std::pair<const char*, int>> {};

TEST_P(FirstPurchaseMultiplied, CreditsAndPromisesOnlyAGain) {
    const auto [multiplier, credited] = GetParam();
    // The rule travels as a string inside the remote JSON, so its quotes keep their backslashes,
    // which a raw literal leaves alone. Doubled braces come out single: "1.5" gives {\"type\": 1,
    // \"rewardMultiplier\": 1.5}.
    const std::string rule = Format(R"({{\"type\": 1, \"rewardMultiplier\": {0}}})", multiplier);
    TestGame game([&] { Remote(Format(R"({{"firstPurchaseConfig": "{0}"}})", rule)); });
    FirstPurchaseManager::Init(0);
    EXPECT_EQ(Pack("cash_1").GrantedAmount(), credited);
    EXPECT_EQ(FirstPurchaseManager::TagText("cash_1"), credited > 1000 ? Format("X{0}", multiplier) : "");
}

// A multiplier of 1 or less would pay no more than the pack holds, or less.
INSTANTIATE_TEST_SUITE_P(Store, FirstPurchaseMultiplied,
                         testing::Values(std::pair{"0", 1000}, std::pair{"-1", 1000}, std::pair{"0.5", 1000},
                                         std::pair{"1.5", 1500}),
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores in a test's
                             // name, and each must be unique: "-1" becomes By_1 and "0.5" becomes
                             // By0_5.
                             std::string name = Format("By{0}", info.param.first);
                             std::ranges::replace_if(
                                 name, [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

TEST(CurrencyDiscount, AnEntryThatIsMissingOrNotANumberIsNoDiscount) {
    // A sale since 1970, for a century and more.
    TestGame game([] {
        // The lists go by position: 20 belongs to cash_1, "x" to cash_2, and cash_3 has no entry.
        // A pack without a discount keeps its plain id.
        Remote(R"({"currency_discount_startdate": 1, "currency_discount_duration": 1000000,
                   "soft_currency_discount": "20,x", "hard_currency_discount": "30"})");
    });
    EXPECT_EQ(Pack("cash_1").ID(), "cash_1_d20");
    EXPECT_EQ(Pack("cash_2").ID(), "cash_2");
    EXPECT_EQ(Pack("cash_3").ID(), "cash_3");
    EXPECT_EQ(Pack("token_1").ID(), "token_1_d30");
    EXPECT_EQ(Pack("token_2").TagText(), "");
}

TEST(DiscountWindow, RunsStrictlyBetweenItsEndsAndOnlyWithADiscount) {
    TestGame game;
    // The clock stands still while no frame runs, so a window built with `none` starts or ends at
    // the very instant it is checked.
    const DateTime now = Device::UtcNow();
    const auto sale = [&](TimeSpan sinceStart, TimeSpan toEnd, int discount) {
        DiscountWindow window;
        window.start = now - sinceStart;
        window.end = now + toEnd;
        window.discount = discount;
        return window;
    };
    const TimeSpan hour = TimeSpan::FromHours(1), none;
    EXPECT_TRUE(sale(hour, hour, 30).IsActive());
    EXPECT_FALSE(sale(none, hour, 30).IsActive());
    EXPECT_FALSE(sale(hour, none, 30).IsActive());
    EXPECT_FALSE(sale(hour, hour, 0).IsActive());
    EXPECT_EQ(sale(hour, hour, 30).SoldAs("no_ads"), "no_ads_d30");
    EXPECT_EQ(sale(hour, none, 30).SoldAs("no_ads"), "no_ads");
}

TEST(DailyReward, PaysOnlyWhatIsDueWhateverIsAskedFor) {
    TestGame game;
    const GameState& player = *GameStateManager::State;
    const auto tomorrow = [] { Clock::Skip(24 * 3600); };
    const int days = static_cast<int>(DailyCalendar::Days().size());

    // The second claim on the same day must change nothing, so the day counter stays at 1.
    DailyCalendar::ClaimMainReward();
    DailyCalendar::ClaimMainReward();
    EXPECT_EQ(player.DailyRewardDay, 1);
    // An advertisement started for another day, or watched twice, pays nothing.
    EXPECT_FALSE(DailyCalendar::ClaimAdBonus(1));
    EXPECT_TRUE(DailyCalendar::ClaimAdBonus(0));
    EXPECT_FALSE(DailyCalendar::ClaimAdBonus(0));

    // The bonus that was left when the next day came is gone.
    tomorrow();
    DailyCalendar::ClaimMainReward();
    EXPECT_FALSE(DailyCalendar::ClaimAdBonus(0));
    // Two days are claimed already and the loop adds days + 1 more. With 7 days that makes 10
    // attempts, three past the end, and the counter must stop at 7.
    for (int day = 2; day < days + 3; ++day) {
        tomorrow();
        DailyCalendar::ClaimMainReward();
    }
    EXPECT_EQ(player.DailyRewardDay, days);
    EXPECT_EQ(DailyCalendar::CurrentStage(), DailyCalendar::Stage::Over);
    EXPECT_FALSE(DailyCalendar::ClaimAdBonus(days));
}

TEST(DailyReward, CashOutsideTheDefaultEconomyIsAShareOfTheLastLevelsReward) {
    // 150 x 0.21 lies just below 31.5 in single precision; 52.5 rounds to the even 52.
    for (const auto& [levelReward, cash] : {std::pair{250, 52}, {350, 74}, {150, 31}}) {
        EXPECT_EQ(InflatedDailyCash(levelReward), cash) << levelReward;
    }
}

TEST(DailyReward, TheTimelineKeepsTheDayInTheMiddleAndStaysWithinTheCalendar) {
    TestGame game;
    // The starts expected below hold for a calendar of 7 days only, so another length stops the
    // test here.
    ASSERT_EQ(DailyCalendar::Days().size(), 7);
    std::vector<int> firstShown;
    firstShown.reserve(7);
    // Five days are shown, so the start is the day less 2, kept between 0 and 7 - 5 = 2: day 3
    // starts at 1, day 6 at 2 rather than 4.
    for (int day = 0; day < 7; ++day) firstShown.push_back(DailyCalendar::TimelineStart(day, 5));
    EXPECT_THAT(firstShown, testing::ElementsAre(0, 0, 0, 1, 2, 2, 2));
}

TEST(PiggyBank, TheSoldBankIsForSaleForThreeDaysFromItsMarkAndPaysAllItHolds) {
    TestGame game;
    const auto window = [] { return PiggyBankManager::CheckWindow(); };
    // One short of the trigger: no sale and no end time yet. The single coin added next starts the
    // three days.
    PiggyBankManager::AddSoftCurrency(PiggyBankManager::kTriggerSoftCurrency - 1);
    EXPECT_EQ(window(), std::nullopt);
    EXPECT_EQ(GameStateManager::GetPiggyBankTimerEndTime(), std::nullopt);

    PiggyBankManager::AddSoftCurrency(1);
    EXPECT_EQ(window(), TimeSpan::FromDays(3));
    Clock::Skip(TimeSpan::FromDays(3).TotalSeconds() - 1);
    EXPECT_EQ(window(), TimeSpan::FromSeconds(1));
    Clock::Skip(1);
    EXPECT_EQ(window(), std::nullopt);
    // The bank is empty once its time is up, so the amounts added next are all it holds.
    EXPECT_EQ(GameStateManager::State->PiggyBankSoftCurrency, 0);

    // Above what the bank shows, all that was put in is paid out.
    PiggyBankManager::AddSoftCurrency(9000);
    PiggyBankManager::AddHardCurrency(700);
    EXPECT_EQ(PiggyBankManager::GetSoftCurrency().Shown(), PiggyBankManager::GetSoftCurrency().max);
    // Balances are compared before and after, as the player may own something already.
    const int money = GameManager::GetMoney(), tokens = GameManager::GetToken();
    PiggyBankManager::Collect();
    EXPECT_EQ(GameManager::GetMoney() - money, 9000);
    EXPECT_EQ(GameManager::GetToken() - tokens, 700);
    EXPECT_EQ(GameStateManager::State->PiggyBankHardCurrency, 0);
}

}  // namespace

}  // namespace redoubt
