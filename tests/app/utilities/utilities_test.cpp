/*
 * Pins down the small rules that the rest of the game leans on: rounding, tick counts, geometry,
 * versions, reward lists, random draws and results. Most checks call free functions with values
 * placed just on or just beyond an edge. Reward tests first create a game state, since some
 * amounts depend on it. Random draws are checked by their spread or by the set of values seen, not
 * by a fixed sequence.
 */
#include "app/utilities/utilities.h"

#include <array>
#include <compare>
#include <limits>

#include <gtest/gtest.h>

#include "app/utilities/random_names.h"
#include "app/utilities/random_pickers.h"
#include "app/utilities/result.h"
#include "app/utilities/reward_lists.h"
#include "app/utilities/value_holders.h"
#include "app/utilities/version_comparer.h"
#include "state/game_state_manager.h"

namespace redoubt {
namespace {

using namespace Utilities;
using enum LiveopsRewardType;

TEST(Utilities, DecimalsRoundToEvenAndTheGridAwayFromZero) {
    // 1.25 is exactly halfway between 1.2 and 1.3 and goes to the even digit, 1.2. In the same way
    // 2.5 becomes 2.
    EXPECT_EQ(Round({1.25f, -1.25f}, 1), Vec2(1.2f, -1.2f));
    EXPECT_EQ(Round({1.35f, 2.5f}, 0), Vec2(1, 2));
    // Without a number of decimals the grid is 0.5. Here 0.25 is halfway between 0 and 0.5 and
    // moves out to 0.5, and -0.75 moves out to -1.
    EXPECT_EQ(Round({0.25f, -0.75f}), Vec2(0.5f, -1));
}

TEST(Utilities, SecondsBecomeTicksByEachRule) {
    constexpr int kMost = std::numeric_limits<int>::max();
    struct Case {
        float seconds, exact;
        int rounded, truncated;
    };
    // A second has 63 ticks, so halves of a second fall between two ticks. 31.5 rounds to the even
    // 32 but 94.5 to the even 94, and truncation cuts towards zero, so -31.5 gives -31. A count
    // too large for an int stops at the largest int instead of overflowing.
    for (const Case& c : {Case{0.5f, 31.5f, 32, 31}, Case{1.5f, 94.5f, 94, 94}, Case{2.5f, 157.5f, 158, 157},
                          Case{0.25f, 15.75f, 16, 15}, Case{-0.5f, -31.5f, -32, -31},
                          Case{3600, 226'800, 226'800, 226'800}, Case{1e9f, 6.3e10f, kMost, kMost}}) {
        EXPECT_EQ(ExactTicks(c.seconds), c.exact) << c.seconds;
        EXPECT_EQ(RoundedTicks(c.seconds), c.rounded) << c.seconds;
        EXPECT_EQ(TruncatedTicks(c.seconds), c.truncated) << c.seconds;
    }
    // This also keeps ExactTicks usable at compile time.
    static_assert(ExactTicks(5) == 315);

    // A countdown shows 3 from its first tick of four seconds, and 0 in its last second.
    EXPECT_EQ((std::array{WholeSecondsOf(251), WholeSecondsOf(63), WholeSecondsOf(62)}), (std::array{3, 1, 0}));
    EXPECT_EQ(SecondsOf(31.5f), 0.5f);
    // Dividing by the rate and multiplying by a tick's length part in the last bit, and each rate keeps its own.
    EXPECT_EQ(PerTickDivided(441), 7);
    EXPECT_NE(PerTickDivided(3), PerTick(3.0f));
}

TEST(Utilities, SectorsAndSegmentsIncludeTheirEdgesAndBearZeroLengths) {
    const Vec2 east{3, 0};
    // The last argument is the squared radius: 4 means a reach of 2. The point (2, 0) is on the
    // edge and counts, while 2.1 squared is 4.41 and does not.
    EXPECT_TRUE(PointInArc({2, 0}, {}, 90, east, 4));
    EXPECT_FALSE(PointInArc({2.1f, 0}, {}, 90, east, 4));
    // The angle is the whole opening, so 90 allows 45 degrees to each side. This point is near
    // enough, with a squared length of 2.21, but lies about 47.7 degrees off.
    EXPECT_FALSE(PointInArc({1, 1.1f}, {}, 90, east, 4));
    // A point on the centre has no direction and counts as 90 degrees off, so 179 misses it and
    // 180 takes it in. The variant with a plain distance accepts the centre even at 10 degrees.
    EXPECT_FALSE(PointInArc({}, {}, 179, east, 4));
    EXPECT_TRUE(PointInArc({}, {}, 180, east, 4));
    EXPECT_TRUE(PointInArcWithDistance({}, {}, 10, east, 2));
    EXPECT_FALSE(PointInArcWithDistance({1, 1.1f}, {}, 90, east, 2));

    EXPECT_TRUE(CircleInSegment({}, east, {1, 1}, 1));
    EXPECT_FALSE(CircleInSegment({}, east, {4.1f, 0}, 1));
    // A segment without length meets nothing, even when the circle is centred on it.
    EXPECT_FALSE(CircleInSegment(east, east, east, 1));
}

TEST(Utilities, NumbersSurviveTheirPacking) {
    // The sequence starts 1, 1, 2, 3, 5, 8 at index 0, and fibSum(3) adds its first three terms: 1
    // + 1 + 2 = 4.
    EXPECT_EQ((std::array{fib(0), fib(1), fib(5), fibSum(0), fibSum(3)}), (std::array{1, 1, 8, 0, 4}));
    const std::string packed = ToText(leaderboardScoreCalculation(54'321, 999));
    EXPECT_EQ(leaderboardScoreToScore(packed), 54'321);
    EXPECT_EQ(leaderboardScoreToSeconds(packed), 999);
    EXPECT_FALSE(leaderboardScoreToScore("many"));
}

TEST(VersionComparer, ComparesByNumberAndLeavesMalformedTextsUnordered) {
    using VersionComparer::CompareVersions;
    // A missing part ranks below a zero, so these two are not equal.
    EXPECT_TRUE(std::is_lt(CompareVersions("1.2", "1.2.0")));
    EXPECT_TRUE(std::is_gt(CompareVersions("1.10", "1.9")));
    EXPECT_TRUE(std::is_eq(CompareVersions("2.0", "2.0")));
    for (const char* malformed : {"", "2.x", "2..0", "99999999999"}) {
        // An unordered result is neither less, equal nor greater, so callers that test with
        // is_lteq get false for a malformed text.
        EXPECT_FALSE(std::is_lteq(CompareVersions("1.0.0", malformed))) << malformed;
    }
}

LiveopsReward Reward(LiveopsRewardType type, int amount, std::string name = "") {
    return {type, {amount, amount}, std::move(name)};
}

class RewardLists : public testing::Test {
    void SetUp() override { GameStateManager::State.Create(); }
};

TEST_F(RewardLists, MultiplyingScalesCurrenciesAndTakesAShareOfThePowers) {
    const RewardList list{Reward(ExtraPowerup, 2, "Fire"), Reward(cash, 25), Reward(ExtraPowerup, 4, "Freeze")};
    EXPECT_EQ(ToJson(MultiplyRewards(list, 0.5f, 1)),
              ToJson(RewardList{Reward(cash, 13), Reward(ExtraPowerup, 1, "Fire"), Reward(ExtraPowerup, 2, "Freeze")}));
    // Cash comes to 25 * 0.5 = 12.5, rounded to 13, in both calls. The last argument changes only
    // the powers: raising it from 1 to 5 leaves a single Freeze and drops Fire.
    EXPECT_EQ(ToJson(MultiplyRewards(list, 0.5f, 5)),
              ToJson(RewardList{Reward(cash, 13), Reward(ExtraPowerup, 1, "Freeze")}));
}

TEST_F(RewardLists, MergingAddsUpPartnersAndKeepsTheRest) {
    // Entries are paired by type, not by place. Those without a partner stay, and the result has
    // an order of its own.
    EXPECT_EQ(ToJson(MergeRewards({Reward(token, 1), Reward(cash, 10)}, {Reward(eventCash, 5), Reward(cash, 20)})),
              ToJson(RewardList{Reward(cash, 30), Reward(eventCash, 5), Reward(token, 1)}));
}

TEST_F(RewardLists, AnAmountThatGrowsWithTheSeasonsDoesSoOnlyOnce) {
    GameStateManager::State->Seasons.resize(3);
    const RewardList growing{{cash, {10, 4, true}}};
    // With three seasons the amount comes to 12, so doubling gives 24. The result has to hold a
    // settled amount, or reading it would add the growth a second time.
    EXPECT_EQ(MultiplyRewards(growing, 2, 0).at(0).Amount.B(), 24);
    EXPECT_EQ(MergeRewards(growing, growing).at(0).Amount.B(), 24);
    EXPECT_EQ(MergeRewards(growing, {Reward(cash, 5)}).at(0).Amount.B(), 17);
}

TEST(RandomPickers, WeightsSetTheOddsAndNoWeightHasAFixedAnswer) {
    std::array<int, 3> draws{};
    for (int draw = 0; draw < 2000; ++draw) ++draws.at(DrawByWeight(std::array{1, 0, 3}, -1));
    // Weight 1 out of 4 gives about 500 of 2000 draws, and 80 is roughly four standard deviations,
    // so chance rarely breaks this.
    EXPECT_NEAR(draws[0], 500, 80);
    EXPECT_EQ(draws[1], 0);

    WeightedRandom weighted;
    weighted.init({7, 8}, {0, 0});
    EXPECT_EQ(weighted.getRandom(), 7);
    // With no weight at all, this picks the last entry, while WeightedRandom above picks the
    // first.
    EXPECT_EQ(SelectReward({{Reward(cash, 1), 0}, {Reward(token, 1), 0}}).type, token);
    EXPECT_FALSE(RandomNames::getOne().empty());
}

TEST(RandomPickers, ABagIsDrawnEmptyBeforeItRefills) {
    PoolRandom pool;
    pool.init({2, 0, 1}, 0);
    for (int round = 0; round < 5; ++round) {
        // The numbers given to init are how many times each index is in the bag: 0 twice, 1 never,
        // 2 once. Three draws empty it, in any order, and the next round refills it.
        EXPECT_EQ((std::multiset{pool.getRandom(), pool.getRandom(), pool.getRandom()}), (std::multiset{0, 0, 2}));
    }
    pool.init({}, 0);
    EXPECT_THROW(pool.getRandom(), std::out_of_range);
}

TEST(RandomPickers, RangesKeepTheirEndsAndExclusions) {
    SelectRandom select;
    select.init(2, 5);
    select.exclude(3);
    std::set<int> seen;
    for (int draw = 0; draw < 100; ++draw) seen.insert(select.getRandom());
    EXPECT_EQ(seen, (std::set{2, 4, 5}));
    // The target is 10 + 0.3 * (20 - 10) = 13, and the huge last argument holds the draw close to
    // it.
    EXPECT_NEAR(WeightedFloatRandom::get(10, 20, 0.3f, 1e6f), 13, 0.01f);
}

TEST(Result, AFailureTravelsDownAChainUntouched) {
    const auto half = [](int value) { return value % 2 == 0 ? ResultOf(value / 2) : ResultOf<int>::Failure("odd"); };
    const auto exclaim = [](int value) { return ToText(value) + "!"; };
    EXPECT_EQ(half(8).Bind(half).Map(exclaim).ToString(), "Success: 2!");
    // 6 halves to 3, which is odd, so the second step fails and exclaim is not run.
    EXPECT_EQ(half(6).Bind(half).Map(exclaim).ToString(), "Failure: odd");
    EXPECT_TRUE(Result::Failure("").IsFailure());

    const auto fail = []() -> int { throw std::runtime_error("broken"); };
    EXPECT_EQ(ResultOf<int>::Try(fail).Error(), "broken");
    EXPECT_EQ(Result::Try(fail, "Try again").Error(), "Try again");
}

TEST(ValueHolders, AValueIsPlainUnlessItNamesAnAsset) {
    EXPECT_EQ(FromJson<VessikInt>(5).GetValue(7), 5);
    // With a reference, the value is a key into the named table and the text comes from there.
    const auto text = FromJson<VessikString>(Json::ParseYaml("{value: SETTINGS_MUSIC, reference: config/localized}"));
    EXPECT_EQ(text.ToString(), "Music");
}

}  // namespace
}  // namespace redoubt
