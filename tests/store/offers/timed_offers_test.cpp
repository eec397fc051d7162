/*
 * Tests the choice of timed offers and the way a set is kept through its window. The drawing
 * functions run on a made-up pool with many seeds; they return ids, and the pool tells the kind
 * and payment of each. The TimedOffersInAGame tests use the game's own catalogue instead and
 * follow the manager through its getters and the Preferences keys that hold the start, the set and
 * the items taken. Calling Init again stands for a restart, so stored values must be written
 * before it.
 */
#include <set>

#include <gmock/gmock.h>

#include "app/boot/device_up_time_manager.h"
#include "app/events/event_manager.h"
#include "base/strings.h"
#include "engine/scene/random.h"
#include "platform/network/remote_values.h"
#include "platform/storage/preferences.h"
#include "store/catalogue/iap_manager.h"
#include "store/catalogue/products.h"
#include "store/offers/timed_offer_packs_manager.h"
#include "tests/support/test_game.h"

namespace redoubt {
namespace {

using enum PowerUpType;
using enum IAPCurrencyItemType;

/// Two hammers, a freeze and two currency offers paid in the game; two currency offers and a hero for a video.
IAPTimedOfferPacksConfig Pool(int count, int ads) {
    IAPTimedOfferPacksConfig config{.PacksDuration = 3600, .PacksItemCount = count, .AdvPacksItemCount = ads};
    // A kind is the power-up, and None stands for a currency offer. The offers paid in the game
    // have three kinds, Hammer, None and FreezePath; those for a video have two, None and Hero.
    const std::tuple<const char*, PowerUpType, IAPCurrencyItemType> offers[] = {
        {"hammer_a", Hammer, Token},  {"cash_a", None, Token},        {"hammer_b", Hammer, Cash},
        {"freeze", FreezePath, Cash}, {"tokens_ad", None, AdvReward}, {"cash_b", None, Cash},
        {"hero_ad", Hero, AdvReward}, {"cash_ad", None, AdvReward},
    };
    for (const auto& [id, power, payment] : offers) {
        IAPTimedOfferItemData& item = config.Pool.emplace_back();
        item.Id = id, item.PowerUpType = power, item.PayCurrencyType = payment;
    }
    return config;
}

TEST(TimedOffers, ASetHoldsDistinctKindsWithTheAdvertisementsLast) {
    // The count is the size of the whole set and includes the places for videos. So 3 with 1 means
    // two paid offers and one video, and 2 with 2 leaves no paid offer. With 6 and 2 there are
    // four paid places but only three kinds to fill them.
    struct Case {
        int count, ads;
        bool adsOn;
        size_t paid, forAds;
    } const cases[] = {
        {3, 1, true, 2, 1},  {3, 1, false, 3, 0},  // without the placement every offer is paid in the game
        {3, 0, true, 3, 0},  {2, 2, true, 0, 2},
        {6, 2, true, 3, 2},  // the pool has three kinds of each: what exists is drawn
        {6, 2, false, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " with " << c.ads << (c.adsOn ? " on" : " off"));
        const IAPTimedOfferPacksConfig config = Pool(c.count, c.ads);
        // The rules must hold for every draw, so they are tried on forty seeds and not on one
        // lucky one.
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            Random random(seed);
            const std::vector<std::string> ids = DrawTimedOffers(config, c.adsOn, random);
            ASSERT_EQ(ids.size(), c.paid + c.forAds);
            // Two sets, because a kind may appear once among the paid offers and once more among
            // the videos.
            std::set<PowerUpType> paidKinds, adKinds;
            for (size_t index = 0; index < ids.size(); ++index) {
                const auto item = std::ranges::find(config.Pool, ids[index], &IAPTimedOfferItemData::Id);
                ASSERT_NE(item, config.Pool.end());
                const bool isAd = item->PayCurrencyType == AdvReward;
                // The paid offers fill the first places, so the index alone tells which payment to
                // expect.
                EXPECT_EQ(isAd, index >= c.paid) << ids[index];
                // The insertion reports false when the kind is already there, which makes a
                // duplicate fail.
                EXPECT_TRUE((isAd ? adKinds : paidKinds).insert(item->PowerUpType).second) << ids[index];
            }
        }
    }
}

// Gives each test a game of its own, as the framework builds a new fixture object every time.
class TimedOffersInAGame : public testing::Test {
protected:
    static std::vector<std::string> CurrentIds() {
        std::vector<std::string> ids;
        for (const IAPTimedOfferItemData* item : TimedOfferPacksManager::CurrentTimedPackData())
            ids.push_back(item->Id);
        return ids;
    }

    TestGame game;
};

TEST_F(TimedOffersInAGame, TheSetAndWhatWasTakenLastUntilTheWindowEnds) {
    const std::vector<std::string> set = CurrentIds();
    ASSERT_EQ(set.size(), 3u);
    // The set is stored as its ids, joined by commas in the order in which they are shown.
    EXPECT_EQ(Preferences::GetString("TimedOffers_CurrentIndexes"), Join(set, ","));
    TimedOfferPacksManager::AddPurchasedItem(set[0]);
    // Taking the same item twice must store it once.
    TimedOfferPacksManager::AddPurchasedItem(set[0]);
    EXPECT_EQ(Preferences::GetString("TimedOffers_PurchasedIndexes"), set[0]);

    // The window lasts 24 hours, so after 23 the set still holds and one hour remains.
    Clock::Skip(23 * 3600);
    TimedOfferPacksManager::Init();  // as after a restart within the window
    EXPECT_EQ(CurrentIds(), set);
    EXPECT_TRUE(TimedOfferPacksManager::IsPurchased(set[0]));
    EXPECT_NEAR(TimedOfferPacksManager::GetRemainingTime().TotalHours(), 1, 0.01);

    // This goes just past the end of the window, and the remaining time then stays at zero and
    // does not turn negative.
    Clock::Skip(3601);
    EXPECT_EQ(TimedOfferPacksManager::GetRemainingTime(), TimeSpan());
    // With the window over, this start draws a new set and forgets what was taken from the old
    // one, down to the stored key.
    TimedOfferPacksManager::Init();
    EXPECT_FALSE(TimedOfferPacksManager::IsPurchased(set[0]));
    EXPECT_FALSE(Preferences::HasKey("TimedOffers_PurchasedIndexes"));
    // The new window starts at the present up-time, not where the old one ended, so a full 24
    // hours remain.
    EXPECT_EQ(TimedOfferPacksManager::CurrentTimedPackStartTime(), DeviceUpTimeManager::Now().Ticks());
    EXPECT_EQ(TimedOfferPacksManager::GetRemainingTime().TotalHours(), 24);
}

// A stored set is taken up only when it can be shown whole and its window is known; anything else begins a new one.
TEST_F(TimedOffersInAGame, AStoredSetThatDoesNotFitIsDrawnAnew) {
    // A start of "0" is a marker that the loop replaces with the current time. Other text is
    // stored as it stands.
    struct Case {
        const char *name, *start, *ids;
    } const cases[] = {
        {"start unreadable", "soon", "daily_hammer,daily_cash,daily_tokens"},
        {"offer gone from the pool", "0", "daily_hammer,daily_gone,daily_tokens"},
        {"set of another size", "0", "daily_hammer,daily_cash"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int64_t now = DeviceUpTimeManager::Now().Ticks();
        // One side is a std::string, so the texts are compared and not the pointers.
        Preferences::SetString("TimedOffers_CurrentStartTime",
                               c.start == std::string("0") ? std::to_string(now) : c.start);
        Preferences::SetString("TimedOffers_CurrentIndexes", c.ids);
        // Marks an offer of the stored set as taken. The mark must go together with the set, even
        // though the new one may hold the same offer.
        Preferences::SetString("TimedOffers_PurchasedIndexes", "daily_hammer");
        TimedOfferPacksManager::Init();
        EXPECT_EQ(CurrentIds().size(), 3u);
        EXPECT_NE(Preferences::GetString("TimedOffers_CurrentIndexes"), c.ids);
        // In the row with the unreadable start this shows that a valid one has taken its place.
        EXPECT_EQ(Preferences::GetString("TimedOffers_CurrentStartTime"), std::to_string(now));
        EXPECT_FALSE(TimedOfferPacksManager::IsPurchased("daily_hammer"));
    }
}

// The store takes up its set on the defaults, where videos are allowed; the remote values come a moment later.
TEST_F(TimedOffersInAGame, RemoteValuesThatForbidTheVideoReplaceOnlyItsOffer) {
    const auto isForVideo = [](const IAPTimedOfferItemData* item) { return item->PayCurrencyType == AdvReward; };
    const std::vector<std::string> before = CurrentIds();
    ASSERT_EQ(before.size(), 3u);
    // The set starts with a video in its last place; without one the rest of the test would prove
    // nothing.
    ASSERT_TRUE(isForVideo(TimedOfferPacksManager::CurrentTimedPackData().back()));
    const int64_t start = TimedOfferPacksManager::CurrentTimedPackStartTime();
    // A taken item in a place that stays must still count as taken after the exchange.
    TimedOfferPacksManager::AddPurchasedItem(before[0]);

    // The list names only other placements, so the video offer is no longer allowed. The value has
    // to be set before the event that tells the manager to look.
    RemoteValues::Override("ads_on_off", R"(["Revive","Balloon"])");
    EventManager::Fire(EventKeys::ON_REMOTE_CONFIG_RETRIEVED);
    const std::vector<std::string> after = CurrentIds();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_TRUE(std::ranges::none_of(TimedOfferPacksManager::CurrentTimedPackData(), isForVideo));
    // The first two places keep their offers and only the last is exchanged.
    EXPECT_EQ(std::vector(after.begin(), after.begin() + 2), std::vector(before.begin(), before.begin() + 2));
    EXPECT_EQ(Preferences::GetString("TimedOffers_CurrentIndexes"), Join(after, ","));
    // An exchange does not restart the window, so the player gains no time by it.
    EXPECT_EQ(TimedOfferPacksManager::CurrentTimedPackStartTime(), start);
    EXPECT_TRUE(TimedOfferPacksManager::IsPurchased(before[0]));

    TimedOfferPacksManager::Init();  // the next start keeps the set it now stores, videos allowed or not
    EXPECT_EQ(CurrentIds(), after);

    // Remote values that are in force before the store starts: a stored set that holds the video loses it then.
    Preferences::SetString("TimedOffers_CurrentIndexes", Join(before, ","));
    // The stored start is still valid, so this Init repairs the old set and does not draw a whole
    // new one.
    TimedOfferPacksManager::Init();
    EXPECT_EQ(CurrentIds().size(), 3u);
    EXPECT_TRUE(std::ranges::none_of(TimedOfferPacksManager::CurrentTimedPackData(), isForVideo));
    EXPECT_EQ(TimedOfferPacksManager::CurrentTimedPackStartTime(), start);
}

TEST(TimedOffers, WithoutAdvertisementsFillsTheirPlacesWithKindsNotYetHeld) {
    const IAPTimedOfferPacksConfig config = Pool(3, 1);
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Random random(seed);
        // The set holds a Hammer and a currency offer, so hammer_a and cash_b are ruled out by
        // their kinds. The result must therefore be the same for every seed.
        const std::vector<std::string> ids = WithoutAdvertisements(config, {"hammer_b", "cash_a", "hero_ad"}, random);
        ASSERT_EQ(ids.size(), 3u);
        EXPECT_EQ(ids[0], "hammer_b");
        EXPECT_EQ(ids[1], "cash_a");
        EXPECT_EQ(ids[2], "freeze");  // the only kind paid in the game that the set lacks
    }
}

}  // namespace
}  // namespace redoubt
