/*
 * Drives offers through the live game state and screens and checks which pop-ups, checkouts and
 * store cards result. Offers enter either through OfferPackManager::Show, which opens a pop-up
 * after a wait, or through AddToActiveOfferPacks, after which the test opens the screen itself.
 * Because screens open and close over time, RunSeconds comes between an action and the look at the
 * screens. State and screens outlast a single case, so Forget clears them where one test runs
 * several.
 */
#include <gmock/gmock.h>

#include "app/game/content_mode.h"
#include "app/game/game_manager.h"
#include "app/screens/ui_manager.h"
#include "liveops/tutorials/season_tutorial.h"
#include "state/game_state_manager.h"
#include "store/catalogue/iap_manager.h"
#include "store/offers/offer_pack_manager.h"
#include "store/offers/pack_popup.h"
#include "store/widgets/iap_item_ui.h"
#include "tests/support/test_game.h"

namespace redoubt {

namespace {

using enum OfferPackType;
using enum ScreenIds;

/// The pack pop-ups that are open, oldest first.
std::vector<ScreenIds> OpenPopups() {
    std::vector<ScreenIds> ids;
    for (const auto& screen : UIManager::OpenScreens()) {
        const ScreenIds id = screen->ScreenId();
        // Other screens that are open, such as the menu, are passed over, so the tests can compare
        // the whole list.
        if (id == UIPackPopUp || id == UIPackPopUp_2 || id == UIPackStarterPopUp_2) ids.push_back(id);
    }
    return ids;
}

void RunSeconds(float seconds) {
    // The end is fixed once, before the first frame, and measured in real time.
    const double end = Time::RealNow() + seconds;
    TestGame::RunUntil([end] { return Time::RealNow() >= end; });
}

void Forget() {
    // All three are closed, whichever the case has opened, so the caller need not know.
    for (const ScreenIds id : {UIPackPopUp, UIPackPopUp_2, UIPackStarterPopUp_2}) UIManager::ClosePanel(id);
    // A pack left in this list could open again in the next case, and one left among the purchased
    // would count as bought there.
    GameStateManager::State->ActiveOfferPacks.clear();
    GameStateManager::State->PurchasedOfferPacks.clear();
    // Gives the closing pop-ups time to go before the next case looks at the open screens.
    RunSeconds(0.5f);
}

TEST(OfferPopup, EachChoiceOpensItsOwnPopupOnce) {
    TestGame game;
    struct Case {
        OfferPackChoice offers;
        ScreenIds popup;
    };
    // The pop-up follows from the number and kind of the offers: one offer takes the single
    // pop-up, a pair takes the double one, and the pair of starters has its own.
    for (const auto& [offers, popup] :
         {Case{{{Starter, 24}}, UIPackPopUp}, Case{{{Return, 48}}, UIPackPopUp},
          Case{{{Converter1, 24}, {Converter2, 24}}, UIPackPopUp_2}, Case{{{Small2, 12}, {Medium1, 12}}, UIPackPopUp_2},
          Case{{{Starter1, 24}, {Starter2, 24}}, UIPackStarterPopUp_2}}) {
        OfferPackManager::Show(offers);
        // A second request while the first waits must not stack a second pop-up.
        OfferPackManager::ShowActiveOffers();
        RunSeconds(1);
        // ElementsAre demands exactly one pop-up, so a missing one, a wrong one and a stacked
        // second one all fail.
        EXPECT_THAT(OpenPopups(), ::testing::ElementsAre(popup)) << NameOf(offers.front().first);
        // Here the pop-up is already open, while the earlier repeat came during the wait. Neither
        // may add another.
        OfferPackManager::ShowActiveOffers();
        RunSeconds(1);
        EXPECT_THAT(OpenPopups(), ::testing::ElementsAre(popup));
        Forget();
    }
}

TEST(OfferPopup, NothingOpensForAnOfferThatEndedOrWhileTheSeasonsWalkRuns) {
    TestGame game;
    OfferPackManager::Show({{Return, 48}});
    // The purchase comes after Show but before any frame has run, so the offer has to be checked
    // again when the wait ends.
    GameStateManager::State->PurchasedOfferPacks.push_back(Return);  // Bought elsewhere within the wait.
    RunSeconds(1);
    EXPECT_THAT(OpenPopups(), ::testing::IsEmpty());
    Forget();

    SeasonTutorial::IsActive = true;
    OfferPackManager::Show({{Return, 48}});
    RunSeconds(1);
    EXPECT_THAT(OpenPopups(), ::testing::IsEmpty());
    // The flag is static and would otherwise stay set for the tests that follow in this process.
    SeasonTutorial::IsActive = false;
}

TEST(OfferPopup, ASlotWithoutAnOfferSellsNothing) {
    TestGame game;
    // One offer for a pop-up with two slots: slot 0 holds it and slot 1 stays empty.
    GameStateManager::AddToActiveOfferPacks(Return, 48);
    const Ref<Pack> pair = UIManager::Open<Pack>(UIPackPopUp_2);
    RunSeconds(0.5f);
    pair->Purchase(1);
    // Index 7 lies beyond the slots altogether and must be ignored just like the empty one.
    pair->Purchase(7);
    RunSeconds(0.5f);
    EXPECT_FALSE(UIManager::IsShowingUI(UISandboxCheckout));
    // The filled slot does open the checkout, which shows that the refusals above were due to the
    // slots and not to the setup.
    pair->Purchase(0);
    RunSeconds(0.5f);
    EXPECT_TRUE(UIManager::IsShowingUI(UISandboxCheckout));
}

TEST(OfferPopup, MoreOffersThanSlotsFillTheSlotsThereAre) {
    TestGame game;
    // Three offers run, but the pop-up opened below has a single slot.
    for (const OfferPackType type : {Return, Converter1, Converter2}) GameStateManager::AddToActiveOfferPacks(type, 24);
    const Ref<Pack> single = UIManager::Open<Pack>(UIPackPopUp);
    RunSeconds(0.5f);
    EXPECT_TRUE(single->IsShow());
    // A second offer is running, yet this pop-up has no second slot to sell it from, so no
    // checkout may open.
    single->Purchase(1);
    RunSeconds(0.5f);
    EXPECT_FALSE(UIManager::IsShowingUI(UISandboxCheckout));
}

/// The product ids of the cards that the store shows.
std::vector<std::string> StoreCards() {
    std::vector<std::string> ids;
    // The store must be open when this is called, as the result is used without a check.
    const auto store = UIManager::GetOpenUI(UIStoreV2);
    // A card's object carries the product id as its name, and that is what the tests compare.
    for (const auto& card : store->Host().GetAllInChildren<IAPItemUI>()) ids.push_back(card->Host().Name());
    return ids;
}

TEST(OfferCards, TheCampaignShowsEveryRunningOfferAndAnEventOnlyItsLatestOwnPack) {
    TestGame game;
    GameStateManager::AddToActiveOfferPacks(Return, 48);
    GameStateManager::AddToActiveOfferPacks(Converter1, 24);
    UIManager::OpenStoreScreen("personal");
    RunSeconds(0.5f);
    // The store shows other cards too, so only the presence of these two is required.
    EXPECT_THAT(StoreCards(), ::testing::IsSupersetOf({"return_pack", "converter_pack_1"}));
    // The same offer type has one product for the campaign and another for the event. Only the
    // campaign's may show here.
    EXPECT_THAT(StoreCards(), ::testing::Not(::testing::Contains("event_converter_pack_1")));
    UIManager::ClosePanel(UIStoreV2);
    RunSeconds(0.5f);

    // The running offers stay as they are; only the season changes. Converter1 was added last, so
    // its event pack is the one expected, and Return disappears.
    GameManager::SetCurrentSeason(SeasonNumbers::kEvent);
    UIManager::OpenStoreScreen("event_offer");
    RunSeconds(0.5f);
    EXPECT_THAT(StoreCards(), ::testing::Contains("event_converter_pack_1"));
    EXPECT_THAT(StoreCards(), ::testing::Not(::testing::Contains("return_pack")));
    EXPECT_THAT(StoreCards(), ::testing::Not(::testing::Contains("converter_pack_1")));
}

TEST(OfferPacks, TheConverterPacksGrowWithEachSeasonReached) {
    TestGame game;
    // The config is fetched once and read again after each change of the seasons, so its amounts
    // have to follow the state at the moment of reading.
    const IAPOfferpackConfig& packs = IAPManager::MainOfferPacks();
    GameState& state = *GameStateManager::State;
    state.Seasons.resize(1);
    EXPECT_EQ(int{packs.GetDataFromType(Converter2)->SoftCurrencyAmount}, 4500);
    state.Seasons.resize(3);
    // Three seasons give three times the 4500 of a single one.
    EXPECT_EQ(int{packs.GetDataFromType(Converter2)->SoftCurrencyAmount}, 13500);
    EXPECT_EQ(int{packs.GetDataFromType(Converter1)->HardCurrencyAmount}, 150);
    EXPECT_EQ(int{packs.GetDataFromType(Starter)->SoftCurrencyAmount}, 3000);
    // With no season in the record the pack must still hold something, not an amount multiplied by
    // zero.
    state.Seasons.clear();
    EXPECT_EQ(int{packs.GetDataFromType(Converter1)->SoftCurrencyAmount}, 2000);
}

}  // namespace

}  // namespace redoubt
