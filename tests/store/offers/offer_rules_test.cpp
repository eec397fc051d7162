/*
 * Feeds hand-made player facts to the offer rules and checks which packs they choose. Player gives
 * a base case, each History row edits a fresh copy of it, and GetBestOffers judges that copy
 * against the Shelf for one screen. Separate tests cover the hangar's shortfall, the end of an
 * offer by purchase or by time, and, in a running game, how RecordOffers rewrites the saved lists.
 * An offer's start is in ticks and its duration in hours, so starts are written as multiples of
 * kHour.
 */
#include <gmock/gmock.h>

#include "state/game_state_manager.h"
#include "store/catalogue/iap_manager.h"
#include "store/offers/offer_pack_manager.h"
#include "store/offers/offer_pack_rules.h"
#include "tests/support/test_game.h"

namespace redoubt {

namespace {

using enum OfferPackType;
using enum OfferPackScreen;
using ::testing::ElementsAre;

constexpr int64_t kHour = TimeSpan::kTicksPerHour;

/// A shelf with every pack in a group of its own, the final ones together, and two packs of each currency.
struct Shelf {
    IAPOfferpackConfig packs;
    // The braces make two and three default items, whose ids are filled in below.
    std::vector<IAPCurrencyItemData> tokens{2}, cash{3};

    Shelf() {
        // The packs are added in the order of their type values, so a type's value is also its
        // index in Data. The loop below relies on that.
        for (int value = 0; value < 18; ++value) {
            IAPOfferPackItemData& pack = packs.Data.emplace_back();
            pack.Type = static_cast<OfferPackType>(value);
            pack.GroupId = NameOf(pack.Type);
        }
        for (OfferPackType type : {Final1, Final2, Final3, Final4, Final5, Final6}) {
            IAPOfferPackItemData& pack = packs.Data[static_cast<int>(type)];
            // This replaces the group set above, so that buying one final pack counts for all six.
            pack.GroupId = "Final";
            // Each pack holds 1000 more than the type just below it, so the size of a shortfall
            // decides which one is chosen.
            pack.SoftCurrencyAmount = 1000 * (static_cast<int>(type) - 9);
            pack.HardCurrencyAmount = 100;
        }
        tokens[0].Id = "tokens_1", tokens[1].Id = "tokens_2";
        cash[0].Id = "cash_1", cash[1].Id = "cash_2", cash[2].Id = "cash_3";
    }
    OfferPackShelf View() const { return {packs, tokens, cash}; }
};

/// A player past the starter, at day 3 of up-time, with a turret they cannot pay for.
OfferPackFacts Player() {
    // The starter is listed with a duration of 0 hours: the player is past it, but it was not
    // really on offer. The hangar walk rows depend on this difference. The hangar asks 900 against
    // 100 in hand, a shortfall of 800.
    return {.Active = {{Starter, 0, 0}},
            .FirstSeasonPassedLevels = 5,
            .Money = 100,
            .Hangar = {{.PriceType = PriceType::Money, .Amount = 900}},
            .Now = 72 * kHour};
}

// One row of the table. The edit is applied to a fresh Player, and the rules must then choose
// exactly these offers on this screen; an empty list means that nothing is offered. The last field
// is the expected MarkStarterShown, which most rows leave false.
struct History {
    const char* name;
    OfferPackScreen screen;
    std::function<void(OfferPackFacts&)> edit;
    OfferPackChoice offers;
    bool marksStarter = false;
};

}  // namespace

TEST(OfferRules, EachPlayerHistoryGetsItsOffers) {
    // Shared by rows that need nothing but a single earlier purchase, which moves the player from
    // the converter packs to the ladder.
    const auto bought = [](OfferPackFacts& facts) { facts.PurchaseCount = 1; };
    // Neighbouring rows often differ in one fact, so read them together. With two levels passed,
    // hour 10 only marks the starter as shown, while hour 30 also offers the converters. Level 54
    // still gets converters where 55 gets a final pack, and an absence of seven days counts where
    // six do not.
    const History histories[] = {
        {"new player", HangarScreen, [](auto& f) { f.Active = {}, f.FirstSeasonPassedLevels = 1; }, {}},
        {"two levels passed, first day",
         HangarScreen,
         [](auto& f) { f.Active = {}, f.FirstSeasonPassedLevels = 2, f.Now = 10 * kHour; },
         {},
         true},
        {"two levels passed, second day",
         HangarScreen,
         [](auto& f) { f.Active = {}, f.FirstSeasonPassedLevels = 2, f.Now = 30 * kHour; },
         {{Converter1, 24}, {Converter2, 24}},
         true},
        {"hangar walk ends", HangarTutorial, [](auto& f) { f.Active = {}; }, {{Starter, 24}}},
        {"hangar walk ends, double starter",
         HangarTutorial,
         [](auto& f) { f.Active = {}, f.DoubleStarter = true; },
         {{Starter1, 24}, {Starter2, 24}}},
        {"hangar walk after a starter",
         HangarTutorial,
         [](auto& f) {
             // A duration of 24 means that the starter was really offered, unlike the base
             // player's 0, so it is not offered again.
             f.Active = {{Starter, 0, 24}};
         },
         {}},
        {"hangar walk after a double starter",
         HangarTutorial,
         [](auto& f) {
             // The second of the double starters counts as a starter offered, even beside the base
             // entry with duration 0.
             f.Active.push_back({Starter2, 0, 24});
         },
         {}},
        {"hangar walk after two levels passed without it", HangarTutorial, [](auto&) {}, {{Starter, 24}}},
        {"starter bought",
         HangarScreen,
         [](auto& f) { f.Purchased = {Starter}, f.PurchaseCount = 1; },
         {{Small2, 12}, {Medium1, 12}}},
        {"converter declined once",
         HangarScreen,
         [](auto& f) {
             // The offer ended at hour 44, 28 hours before now, and was not bought. It returns for
             // 12 hours in place of 24.
             f.Active.push_back({Converter1, 20 * kHour, 24});
         },
         {{Converter1, 12}, {Converter2, 12}}},
        {"converter declined twice",
         HangarScreen,
         [](auto& f) {
             // The declined offer was already the 12 hour one, so the next is back at 24 hours.
             f.Active.push_back({Converter2, 0, 12});
         },
         {{Converter1, 24}, {Converter2, 24}}},
        {"converter cooling down",
         HangarScreen,
         [](auto& f) {
             // This one ended at hour 52, only 20 hours ago, which is too soon. The 28 hours of
             // the row for one refusal were enough.
             f.Active.push_back({Converter1, 40 * kHour, 12});
         },
         {}},
        {"converter, hangar affordable", HangarScreen, [](auto& f) { f.Money = 900; }, {}},
        {"converter on the season screen", SeasonScreen, [](auto&) {}, {}},
        {"ladder, nothing saved", HangarScreen, bought, {{Small2, 12}, {Medium1, 12}}},
        {"ladder, step 4 bought",
         HangarScreen,
         [](auto& f) {
             // Large1 leads the pair of step 4. Buying it brings the same pair again, so the
             // ladder does not climb past its end.
             f.PurchaseCount = 1, f.Active.push_back({Large1, 0, 12}), f.Purchased = {Large1};
         },
         {{Large1, 12}, {Large2, 12}}},
        {"ladder, step 0 declined",
         HangarScreen,
         [](auto& f) {
             // Small1 leads the lowest pair. Declining it repeats that pair, as there is no lower
             // step.
             f.PurchaseCount = 1, f.Active.push_back({Small1, 0, 12});
         },
         {{Small1, 12}, {Small2, 12}}},
        {"ladder, third cash pack bought",
         HangarScreen,
         [](auto& f) {
             // The last product bought decides here, not the declined Small1. Its discount suffix
             // is ignored, and the third cash pack leads to the pair that starts with Medium1. The
             // second token pack, in the next row, leads one pair lower.
             f.PurchaseCount = 2, f.Active.push_back({Small1, 0, 12}), f.LastPurchasedProductId = "cash_3_d20";
         },
         {{Medium1, 12}, {Medium2, 12}}},
        {"ladder, second token pack bought",
         HangarScreen,
         [](auto& f) { f.PurchaseCount = 2, f.LastPurchasedProductId = "tokens_2"; },
         {{Small2, 12}, {Medium1, 12}}},
        {"ladder, nothing to buy", HangarScreen, [](auto& f) { f.PurchaseCount = 1, f.Hangar = {}; }, {}},
        {"running offer",
         HangarScreen,
         [](auto& f) {
             // Started at hour 70 for 12 hours, it runs until hour 82, and nothing new is offered
             // meanwhile.
             f.Active.push_back({Small1, 70 * kHour, 12});
         },
         {}},
        {"offer bought, its time not over",
         HangarScreen,
         [](auto& f) {
             // Buying the pack does not free the place at once: its window still lasts until hour
             // 82.
             f.PurchaseCount = 1, f.Active.push_back({Small1, 70 * kHour, 12}), f.Purchased = {Small1};
         },
         {}},
        {"tutorial running", HangarScreen, [](auto& f) { f.TutorialActive = true; }, {}},
        {"offers switched off", HangarScreen, [](auto& f) { f.OffersOn = false; }, {}},
        {"final packs, small shortfall",
         HangarScreen,
         [](auto& f) { f.LastLevelNumber = 55, f.Money = 0; },
         {{Final1, 10}}},
        {"final packs, shortfall beyond all",
         HangarScreen,
         [](auto& f) { f.LastLevelNumber = 55, f.Hangar[0].Amount = 9000; },
         {{Final6, 10}}},
        {"final packs, on the season screen", SeasonScreen, [](auto& f) { f.LastLevelNumber = 55; }, {}},
        {"final packs, all paid for", HangarScreen, [](auto& f) { f.LastLevelNumber = 55, f.Money = 900; }, {}},
        {"level 54", HangarScreen, [](auto& f) { f.LastLevelNumber = 54; }, {{Converter1, 24}, {Converter2, 24}}},
        {"back after a week", SeasonScreen, [](auto& f) { f.Absence = TimeSpan::FromDays(7); }, {{Return, 48}}},
        {"back after a week, in the hangar", HangarScreen, [](auto& f) { f.Absence = TimeSpan::FromDays(7); }, {}},
        {"back after six days", SeasonScreen, [](auto& f) { f.Absence = TimeSpan::FromDays(6); }, {}},
    };
    const Shelf shelf;
    for (const History& history : histories) {
        SCOPED_TRACE(history.name);
        // The facts are built anew for each row, so no edit reaches the next one, while the shelf
        // is shared and constant.
        OfferPackFacts facts = Player();
        history.edit(facts);
        const OfferPackDecision decision = offer_rules::GetBestOffers(facts, shelf.View(), history.screen);
        EXPECT_EQ(decision.Offers, history.offers);
        EXPECT_EQ(decision.MarkStarterShown, history.marksStarter);
    }
}

TEST(OfferRules, TheHangarsShortfallCountsWhatIsUnsold) {
    OfferPackFacts facts{.SeasonCount = 2};
    using enum PriceType;
    // Two seasons: index 0 is an earlier one and index 1 the latest. The entries mix sold, locked
    // and open turrets and both currencies, so that each flag changes the sum in its own way.
    facts.Hangar = {{.PriceType = Money, .Amount = 500, .Locked = true, .SeasonIndex = 0},
                    {.PriceType = Token, .Amount = 40, .SeasonIndex = 1},
                    {.PriceType = Money, .Amount = 300, .Sold = true, .SeasonIndex = 1},
                    {.PriceType = Money, .Amount = 200, .Locked = true, .SeasonIndex = 1}};
    // With both flags off only the latest season counts: the sold 300 is left out, the locked 200
    // stays in, and so do the 40 tokens.
    EXPECT_EQ(offer_rules::GetTotalCurrenciesAmountRequired(facts, false, false), std::pair(200, 40));
    // The first flag leaves out what is locked, which takes away the 200.
    EXPECT_EQ(offer_rules::GetTotalCurrenciesAmountRequired(facts, true, false), std::pair(0, 40));
    // The second flag adds the earlier seasons: 500 and 200 make 700.
    EXPECT_EQ(offer_rules::GetTotalCurrenciesAmountRequired(facts, false, true), std::pair(700, 40));
    // Both money prices that are unsold belong to locked turrets, so only the tokens remain.
    EXPECT_EQ(offer_rules::GetTotalCurrenciesAmountRequired(facts, true, true), std::pair(0, 40));
}

TEST(OfferRules, BuyingAPackEndsTheOfferOfItsGroupOnly) {
    Shelf shelf;
    OfferPackFacts facts = Player();
    // Both final offers run until hour 80 and the last one until hour 118, with now at hour 72.
    facts.Active = {{Final1, 70 * kHour, 10}, {Final2, 70 * kHour, 10}, {Return, 70 * kHour, 48}};
    EXPECT_TRUE(offer_rules::IsActive(facts, shelf.View(), Final2));
    // Final1 is bought, but Final2 ends too, since the shelf puts them in one group. Return has a
    // group of its own.
    facts.Purchased = {Final1};
    EXPECT_FALSE(offer_rules::IsActive(facts, shelf.View(), Final2));
    EXPECT_TRUE(offer_rules::IsActive(facts, shelf.View(), Return));
    // Exactly at start plus duration the offer is over; the end does not belong to the window.
    facts.Now = 70 * kHour + 48 * kHour;
    EXPECT_FALSE(offer_rules::IsActive(facts, shelf.View(), Return));
}

TEST(OfferRules, TheStarterPacksStayBoughtAndTheFinalPacksCanBeOfferedAgain) {
    TestGame game;
    GameState& state = *GameStateManager::State;
    // Each type is entered both as offered and as bought, so the call below has to sort out both
    // lists.
    for (const OfferPackType type : {Starter, Starter1, Starter2, Final1, Final6, Small1}) {
        state.ActiveOfferPacks.push_back({type, 0, 10});
        state.PurchasedOfferPacks.push_back(type);
    }
    state.LastPurchasedProductId = "cash_1";
    // Recording a new offer clears the old ones except the starters, appends the new one and
    // empties the last product id.
    OfferPackManager::RecordOffers({{Final2, 10}});

    EXPECT_THAT(state.PurchasedOfferPacks, ElementsAre(Starter, Starter1, Starter2));
    std::vector<OfferPackType> active;
    active.reserve(state.ActiveOfferPacks.size());
    for (const ActiveOfferPack& pack : state.ActiveOfferPacks) active.push_back(pack.Type);
    // The starters keep their order and the new offer comes last, which is why the next check
    // reads the back of the list.
    EXPECT_THAT(active, ElementsAre(Starter, Starter1, Starter2, Final2));
    EXPECT_EQ(state.ActiveOfferPacks.back().Duration, 10);
    EXPECT_EQ(state.LastPurchasedProductId, "");
    // Final1 and Final6 share the group of Final2. Had they stayed among the purchased, this offer
    // would have ended as it began.
    EXPECT_TRUE(OfferPackManager::IsActive(Final2));
    // The starters are still listed as active packs, but they are bought, so only Final2 is a
    // running offer.
    EXPECT_THAT(OfferPackManager::GetActiveOffers(), ::testing::SizeIs(1));
}

}  // namespace redoubt
