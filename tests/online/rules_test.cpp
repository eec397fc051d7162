/*
 * Checks the online rules with fixed inputs and exact expected results: board weeks, reward texts,
 * friend order and reminder times. Most tests call one function and need no game around them. The
 * last test starts a TestGame, parses a notification group from YAML, schedules it and reads the
 * outcome back from the desktop notifications. The expected values are the contract, so a changed
 * rule shows up here as a changed literal.
 */
#include <list>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "online/friends/friends_manager.h"
#include "online/leaderboards/leaderboard_reward_manager.h"
#include "online/leaderboards/leaderboard_weeks.h"
#include "online/notifications/notif_manager.h"
#include "online/referrals/reward_manager.h"
#include "platform/desktop/notifications.h"
#include "tests/support/test_game.h"

namespace redoubt {
namespace {

TEST(LeaderboardWeeks, ABoardClosesWithItsWeekAlsoOverNewYear) {
    // Week numbers start again at New Year, so a plain "greater than" is not enough: week 4 closes
    // a board of week 50. The wrap has a bound, as 48 against 3 does not count as over.
    EXPECT_FALSE(IsWeekOver(30, 30));
    EXPECT_TRUE(IsWeekOver(30, 31));
    EXPECT_TRUE(IsWeekOver(50, 4));
    EXPECT_FALSE(IsWeekOver(48, 3));

    // The result is the Monday after the numbered week that holds the date. 1 January 2022 still
    // belongs to week 52 of the year before, which ends on 3 January. 2025 has no week 53, hence
    // no value for it.
    EXPECT_EQ(EndOfWeek(2, {2025, 1, 6}), DateTime(2025, 1, 13));
    EXPECT_EQ(EndOfWeek(1, {2024, 12, 30}), DateTime(2025, 1, 6));
    EXPECT_EQ(EndOfWeek(52, {2022, 1, 1}), DateTime(2022, 1, 3));
    EXPECT_EQ(EndOfWeek(53, {2027, 1, 2}), DateTime(2027, 1, 4));
    EXPECT_EQ(EndOfWeek(53, {2025, 12, 28}), std::nullopt);
}

TEST(LeaderboardRewards, AreNotedAsText) {
    // Each reward ends in a comma, the last one too.
    EXPECT_EQ(LeaderboardRewardManager::RewardToString(
                  {{RewardType::softCurrencyEndless, 15000}, {RewardType::hardCurrency, 5}, {RewardType::avatar, 7}}),
              "15000xcash,5xtoken,7x,");
}

TEST(ReferralRewards, AClaimKeepsTheEarlierOnes) {
    // Claiming index 3 of a two-entry list fills the gap with 0, so the position of an entry stays
    // its index.
    EXPECT_EQ(RewardManager::WithClaim({"1", "0"}, 3), "1-0-0-1");
    EXPECT_EQ(RewardManager::WithClaim({"1", "0", "0"}, 1), "1-1-0");
    EXPECT_EQ(RewardManager::WithClaim({""}, 2), "0-0-1");
}

TEST(Friends, RequestsComeFirstAndEqualsKeepTheirOrder) {
    const auto entry = [](const char* name, int stars, int state) {
        return FriendDto{{.UserName = name, .StarCount = stars}, {.State = state}};
    };
    std::string order;
    // State 0 goes before state 1, then more stars go first. B and C tie at 9 stars and stay as
    // given.
    for (const FriendDto& each : InListOrder({entry("D", 2, 1), entry("B", 9, 1), entry("A", 5, 0), entry("C", 9, 1)}))
        order += each.UserName;
    EXPECT_EQ(order, "ABCD");
}

TEST(Reminders, WaitForTheMorning) {
    // Late and early times move into the morning and keep their minutes, 3:15 to 8:15, but a full
    // hour such as 5:00 lands on 9:00. 22:59 is still early enough to stay, while 23:30 goes to
    // the next day.
    const std::pair<DateTime, DateTime> cases[] = {{{2025, 1, 6, 23, 30}, {2025, 1, 7, 8, 30}},
                                                   {{2025, 1, 6, 3, 15}, {2025, 1, 6, 8, 15}},
                                                   {{2025, 1, 6, 5}, {2025, 1, 6, 9}},
                                                   {{2025, 1, 6, 9, 40}, {2025, 1, 6, 9, 40}},
                                                   {{2025, 1, 6, 22, 59}, {2025, 1, 6, 22, 59}}};
    for (const auto& [due, shown] : cases) EXPECT_EQ(NotifManager::AdjustTime(due), shown) << due.ToString();
}

TEST(Reminders, FillTheSlotsThatHaveTimeAndSomethingToSay) {
    const TestGame game;
    std::list<Json> documents;  // An asset that is written in place is known by its place in its document.
    // Returns the ids of the filled slots as digits; ids from 10 up are left out. The list keeps
    // earlier documents at their addresses when another is added, which a vector would not.
    const auto filledSlots = [&](const std::string& contents, const std::string& conditions = "[]") {
        const std::string times =
            "[{Id: 1, Time: {asset: FixedNotifTimeSO, time: 9}}, {Id: 2, Time: {asset: FixedNotifTimeSO, time: 10}}, "
            "{Id: 3, Time: {asset: FixedNotifTimeSO, time: 60}}]";
        documents.push_back(
            Json::ParseYaml(fmt::format("{{Times: {}, Contents: [{}], conditions: {}}}", times, contents, conditions)));
        NotifManager::ScheduleGroup(FromJson<NotifInfo>(documents.back(), {.strict = true}));
        std::string slots;
        for (const Notifications::Notice& notice : Notifications::Scheduled())
            slots += notice.id < 10 ? std::to_string(notice.id) : "";
        return slots;
    };
    const std::string content = "{Data: {Key: 1, Title: OK, Text: OK}}";
    EXPECT_EQ(filledSlots(content), "23");
    // A single-use content fills one slot and is then spent, so slot 3 stays empty.
    EXPECT_EQ(filledSlots("{Data: {Key: 1, Title: OK, Text: OK}, SingleUse: true}"), "2");
    EXPECT_EQ(filledSlots("{Data: {Key: 21, Title: OK, Text: OK}}"), "");
    // Conditions hold for the whole group: one that fails leaves no slot filled.
    EXPECT_EQ(filledSlots(content, "[{asset: LessLevelNotifConditionSO, level: 1}]"), "23");
    EXPECT_EQ(filledSlots(content, "[{asset: GreaterLevelNotifConditionSO, level: 2}]"), "");
}

}  // namespace
}  // namespace redoubt
