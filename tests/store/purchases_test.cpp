#include <map>

#include <gmock/gmock.h>

#include "app/boot/device_up_time_manager.h"
#include "app/game/game_manager.h"
#include "app/screens/ui_manager.h"
#include "base/format.h"
#include "engine/text/translations.h"
#include "engine/ui/button.h"
#include "meta/battery/battery_manager.h"
#include "platform/desktop/device.h"
#include "platform/purchases/purchasing.h"
#include "state/game_state_manager.h"
#include "state/save/record_text.h"
#include "state/save/saving_system.h"
#include "store/catalogue/iap_manager.h"
#include "store/core/store_manager.h"
#include "store/daily_reward/daily_reward_so.h"
#include "store/offers/timed_offer_packs_manager.h"
#include "store/screens/mini_shop_dialog.h"
#include "store/screens/open_shop_dialog.h"
#include "store/screens/store_screen.h"
#include "tests/support/test_game.h"

namespace redoubt {

namespace {

/// Every leaf of a record's JSON by its pointer.
void Flatten(const Json& json, const std::string& at, std::map<std::string, Json>& leaves) {
    if (json.IsObject()) {
        for (const auto& [name, member] : json.AsObject()) Flatten(member, Format("{0}/{1}", at, name), leaves);
    } else if (json.IsArray()) {
        for (size_t i = 0; i < json.AsArray().size(); ++i) Flatten(json.AsArray()[i], Format("{0}/{1}", at, i), leaves);
    } else {
        leaves.emplace(at, json);
    }
}

std::map<std::string, Json> Leaves(const GameState& state) {
    std::map<std::string, Json> leaves;
    Flatten(ToJson(state), "", leaves);
    return leaves;
}

/// What a purchase changed in the record: numbers by how much, anything else as its new value. The clocks' stamps
/// and the purchase's own bookkeeping are left out.
std::map<std::string, std::string> Changes(const std::map<std::string, Json>& before,
                                           const std::map<std::string, Json>& after) {
    // The menu makes the duel's record by itself the first time it shows.
    static const std::vector<std::string> kBookkeeping = {
        "/PurchaseCount", "/UnsentPurchases",  "/LastPurchasedProductId",
        "/lastOsUptime",  "/OsUptimeReminder", "/LastTimeBatteryCharged",
        "/Duel"};
    std::map<std::string, std::string> changes;
    for (const auto& [pointer, value] : after) {
        if (std::ranges::any_of(kBookkeeping, [&](const std::string& skip) { return pointer.starts_with(skip); })) {
            continue;
        }
        const auto old = before.find(pointer);
        if (old != before.end() && old->second.Text() == value.Text()) continue;
        // Times read as how far ahead they lie.
        if (pointer.starts_with("/TimeDict/")) {
            const int64_t ahead = value.AsInteger() - Device::UtcNow().Ticks();
            changes[pointer] = Format("{0}d", std::llround(static_cast<double>(ahead) / TimeSpan::kTicksPerDay));
        } else if (pointer == "/LastTimeUnlimitedBatteryCharge") {
            const int64_t ahead = value.AsInteger() - DeviceUpTimeManager::Now().Ticks();
            changes[pointer] = Format("{0}h", std::llround(static_cast<double>(ahead) / TimeSpan::kTicksPerHour));
        } else if (value.IsNumber() && old != before.end() && old->second.IsNumber()) {
            const double change = value.AsNumber() - old->second.AsNumber();
            changes[pointer] = Format("{0}{1}", change > 0 ? "+" : "", change);
        } else {
            changes[pointer] = value.Text();
        }
    }
    return changes;
}

std::shared_ptr<GameState> RecordOnDisk() {
    Frame::Run();
    return ParseRecord(SavingSystem::Load(GameStateManager::FileName));
}

void Buy(const std::string& id, PurchaseOutcome outcome) {
    StoreManager::Purchase(id);
    Purchasing::Finish(outcome);
    UIManager::ClosePanel(ScreenIds::UISandboxCheckout);
}

using Grant = std::map<std::string, std::string>;

/// What each product of the catalogue gives, bought once in the catalogue's order by a new player who has been in the
/// endless mode, has used some energy and has a little in the piggy bank. Outside an event, event cash goes to the
/// season being played; the store sells it only during an event.
const std::vector<std::pair<std::string, Grant>> kGrants = {
    {"event_cash_1", {{"/Seasons/0/Money", "+1000"}}},
    {"event_cash_2", {{"/Seasons/0/Money", "+6000"}}},
    {"event_cash_3", {{"/Seasons/0/Money", "+13000"}}},
    {"event_cash_4", {{"/Seasons/0/Money", "+44000"}}},
    {"endless_cash_1", {{"/Endless/Money", "+1000"}}},
    {"endless_cash_2", {{"/Endless/Money", "+6000"}}},
    {"endless_cash_3", {{"/Endless/Money", "+13000"}}},
    {"endless_cash_4", {{"/Endless/Money", "+44000"}}},
    {"cash_1", {{"/PurchasedMoney", "+1000"}}},
    {"cash_2", {{"/PurchasedMoney", "+3300"}}},
    {"cash_3", {{"/PurchasedMoney", "+6000"}}},
    {"cash_4", {{"/PurchasedMoney", "+13000"}}},
    {"cash_5", {{"/PurchasedMoney", "+28000"}}},
    {"cash_6", {{"/PurchasedMoney", "+75000"}}},
    {"token_1", {{"/PurchasedToken", "+80"}}},
    {"token_2", {{"/PurchasedToken", "+260"}}},
    {"token_3", {{"/PurchasedToken", "+480"}}},
    {"token_4", {{"/PurchasedToken", "+1050"}}},
    {"token_5", {{"/PurchasedToken", "+2300"}}},
    {"token_6", {{"/PurchasedToken", "+6000"}}},
    {"no_ads", {{"/NoAd", "true"}}},
    {"vip_pass_2", {{"/TimeDict/vip_pass", "30d"}}},
    {"vip_pass_3", {{"/TimeDict/vip_pass", "90d"}}},
    {"starter_pack",
     {{"/ExtraPowers/FreezeExtraPower/Count", "2"},
      {"/PurchasedMoney", "+3000"},
      {"/PurchasedOfferPacks/0", "0"},
      {"/PurchasedToken", "+150"}}},
    {"starter_pack_1",
     {{"/ExtraPowers/FreezeExtraPower/Count", "+1"},
      {"/PurchasedMoney", "+1500"},
      {"/PurchasedOfferPacks/1", "16"},
      {"/PurchasedToken", "+60"}}},
    {"starter_pack_2",
     {{"/ExtraPowers/FreezeExtraPower/Count", "+3"},
      {"/PurchasedMoney", "+5000"},
      {"/PurchasedOfferPacks/2", "17"},
      {"/PurchasedToken", "+250"}}},
    {"converter_pack_1", {{"/PurchasedMoney", "+2000"}, {"/PurchasedOfferPacks/3", "1"}, {"/PurchasedToken", "+50"}}},
    {"converter_pack_2", {{"/PurchasedMoney", "+4500"}, {"/PurchasedOfferPacks/4", "2"}, {"/PurchasedToken", "+120"}}},
    {"small_pack_1", {{"/PurchasedMoney", "+3000"}, {"/PurchasedOfferPacks/5", "3"}, {"/PurchasedToken", "+120"}}},
    {"small_pack_2", {{"/PurchasedMoney", "+4500"}, {"/PurchasedOfferPacks/6", "4"}, {"/PurchasedToken", "+180"}}},
    {"medium_pack_1",
     {{"/ExtraPowers/FreezeExtraPower/Count", "+1"},
      {"/PurchasedMoney", "+6000"},
      {"/PurchasedOfferPacks/7", "5"},
      {"/PurchasedToken", "+250"}}},
    {"medium_pack_2",
     {{"/ExtraPowers/FreezeExtraPower/Count", "+2"},
      {"/PurchasedMoney", "+10000"},
      {"/PurchasedOfferPacks/8", "6"},
      {"/PurchasedToken", "+420"}}},
    {"large_pack_1",
     {{"/ExtraPowers/FreezeExtraPower/Count", "+2"},
      {"/PurchasedMoney", "+14000"},
      {"/PurchasedOfferPacks/9", "7"},
      {"/PurchasedToken", "+600"}}},
    {"large_pack_2",
     {{"/ExtraPowers/FreezeExtraPower/Count", "+3"},
      {"/PurchasedMoney", "+22000"},
      {"/PurchasedOfferPacks/10", "8"},
      {"/PurchasedToken", "+950"}}},
    {"return_pack",
     {{"/ExtraPowers/FreezeExtraPower/Count", "+2"},
      {"/PurchasedMoney", "+5000"},
      {"/PurchasedOfferPacks/11", "9"},
      {"/PurchasedToken", "+200"}}},
    {"final_pack_1", {{"/PurchasedMoney", "+8000"}, {"/PurchasedOfferPacks/12", "10"}, {"/PurchasedToken", "+200"}}},
    {"final_pack_2", {{"/PurchasedMoney", "+14000"}, {"/PurchasedOfferPacks/13", "11"}, {"/PurchasedToken", "+350"}}},
    {"final_pack_3", {{"/PurchasedMoney", "+20000"}, {"/PurchasedOfferPacks/14", "12"}, {"/PurchasedToken", "+500"}}},
    {"final_pack_4", {{"/PurchasedMoney", "+30000"}, {"/PurchasedOfferPacks/15", "13"}, {"/PurchasedToken", "+800"}}},
    {"final_pack_5", {{"/PurchasedMoney", "+42000"}, {"/PurchasedOfferPacks/16", "14"}, {"/PurchasedToken", "+1100"}}},
    {"final_pack_6", {{"/PurchasedMoney", "+65000"}, {"/PurchasedOfferPacks/17", "15"}, {"/PurchasedToken", "+1800"}}},
    {"event_converter_pack_1",
     {{"/Seasons/0/Money", "+2500"}, {"/PurchasedOfferPacks/18", "1"}, {"/PurchasedToken", "+50"}}},
    {"event_converter_pack_2",
     {{"/Seasons/0/Money", "+6000"}, {"/PurchasedOfferPacks/19", "2"}, {"/PurchasedToken", "+120"}}},
    {"sale_pack_1", {{"/PurchasedToken", "+300"}}},
    {"sale_pack_2",
     {{"/ExtraPowers/ExoergicExtraPower/Count", "1"},
      {"/ExtraPowers/FireExtraPower/Count", "2"},
      {"/PurchasedToken", "+700"}}},
    {"sale_pack_3",
     {{"/ExtraPowers/ChangeTowerExtraPower/Count", "2"},
      {"/ExtraPowers/FreezeExtraPower/Count", "+3"},
      {"/ExtraPowers/ObstacleKillerExtraPower/Count", "3"},
      {"/PurchasedToken", "+1600"}}},
    {"daily_hammer", {{"/ExtraPowers/ObstacleKillerExtraPower/Count", "+2"}, {"/SpentToken", "+20"}}},
    {"daily_freeze", {{"/ExtraPowers/FreezeExtraPower/Count", "+1"}, {"/Seasons/0/SpentMoney", "+1500"}}},
    {"daily_tokens", {{"/Token", "+15"}}},
    {"daily_cash", {{"/PurchasedMoney", "+800"}, {"/SpentToken", "+10"}}},
    {"daily_fire", {{"/ExtraPowers/FireExtraPower/Count", "+2"}, {"/SpentToken", "+25"}}},
    {"daily_swap", {{"/ExtraPowers/ChangeTowerExtraPower/Count", "+1"}, {"/Seasons/0/SpentMoney", "+1200"}}},
    {"daily_hero", {{"/ExtraPowers/ExoergicExtraPower/Count", "+1"}}},
    {"battery_full", {{"/BatteryCharge", "+20"}}},
    {"battery_hours", {{"/LastTimeUnlimitedBatteryCharge", "3h"}}},
    {"battery_days", {{"/LastTimeUnlimitedBatteryCharge", "48h"}}},
    {"all_in_one_offer_4",
     {{"/ExtraPowers/ChangeTowerExtraPower/Count", "+3"},
      {"/ExtraPowers/ExoergicExtraPower/Count", "+2"},
      {"/ExtraPowers/FireExtraPower/Count", "+3"},
      {"/ExtraPowers/FreezeExtraPower/Count", "+3"},
      {"/ExtraPowers/ObstacleKillerExtraPower/Count", "+3"},
      {"/PurchasedMoney", "+40000"},
      {"/PurchasedToken", "+1500"}}},
    {"all_in_one_offer_1",
     {{"/ExtraPowers/ObstacleKillerExtraPower/Count", "+2"},
      {"/PurchasedMoney", "+8000"},
      {"/PurchasedToken", "+300"}}},
    {"all_in_one_offer_2",
     {{"/ExtraPowers/FireExtraPower/Count", "+2"},
      {"/ExtraPowers/FreezeExtraPower/Count", "+2"},
      {"/PurchasedToken", "+600"}}},
    {"all_in_one_offer_3",
     {{"/ExtraPowers/ChangeTowerExtraPower/Count", "+2"},
      {"/ExtraPowers/ExoergicExtraPower/Count", "+1"},
      {"/PurchasedMoney", "+15000"}}},
    {"tickets_1", {{"/TrainTicket", "+3"}}},
    {"tickets_2", {{"/TrainTicket", "+12"}}},
    {"milestone_1", {{"/MilestoneOfferItemIndex", "+1"}, {"/PurchasedMoney", "+2000"}}},
    {"milestone_2", {{"/ExtraPowers/FreezeExtraPower/Count", "+3"}, {"/MilestoneOfferItemIndex", "+1"}}},
    {"milestone_3", {{"/MilestoneOfferItemIndex", "+1"}, {"/PurchasedToken", "+250"}}},
    {"post_purchase_bundle", {{"/PurchasedMoney", "+5000"}, {"/PurchasedToken", "+200"}}},
    {"super_tower", {{"/UnlimitedSuperTower", "true"}}},
    {"piggy_bank",
     {{"/PiggyBankHardCurrency", "-3"},
      {"/PiggyBankSoftCurrency", "-10"},
      {"/PurchasedMoney", "+10"},
      {"/Token", "+3"}}},
};

TEST(Purchases, EveryProductGrantsWhatItHoldsOnceAndOnlyWhenPaid) {
    TestGame game;
    TestGame::RunUntil(StoreManager::IsInited);
    GameStateManager::AddEndless();
    GameStateManager::AddPiggyBankSoftCurrency(10);
    GameStateManager::AddPiggyBankHardCurrency(3);
    BatteryManager::Use();
    size_t paid = 0;
    for (const IAPItemData* item : IAPManager::Config().Products()) {
        SCOPED_TRACE(item->Id);
        const auto before = Leaves(*GameStateManager::State);
        const bool forMoney = item->Cents > 0;
        if (forMoney) {
            Buy(item->ID(), PurchaseOutcome::Cancelled);
            Buy(item->ID(), PurchaseOutcome::Failed);
            EXPECT_THAT(Changes(before, Leaves(*GameStateManager::State)), testing::IsEmpty());
            EXPECT_THAT(Changes(before, Leaves(*RecordOnDisk())), testing::IsEmpty());
            Buy(item->ID(), PurchaseOutcome::Bought);
            ++paid;
        } else {
            item->OnPurchase->Purchase(*item);
        }
        UIManager::ClosePanel(ScreenIds::UIPurchaseSuccessfulDialogPopUp);
        const auto changes = Changes(before, Leaves(*GameStateManager::State));
        const auto expected = std::ranges::find(kGrants, item->Id, &std::pair<std::string, Grant>::first);
        ASSERT_NE(expected, kGrants.end()) << "a new product needs its line in the table";
        EXPECT_EQ(changes, expected->second);
        // What a restart would load.
        EXPECT_EQ(Changes(before, Leaves(*RecordOnDisk())), changes);

        const auto afterOne = Leaves(*GameStateManager::State);
        Purchasing::Finish(PurchaseOutcome::Bought);
        EXPECT_THAT(Changes(afterOne, Leaves(*GameStateManager::State)), testing::IsEmpty());
    }
    EXPECT_EQ(GameStateManager::State->UnsentPurchases.size(), paid);
    EXPECT_EQ(RecordOnDisk()->UnsentPurchases.size(), paid);
}

TEST(Purchases, TheReceiptShowsWhatEachKindGave) {
    TestGame game;
    struct Case {
        std::string id, headline;
        size_t chips;
    };
    const Case cases[] = {
        {"sale_pack_1", "+300", 0},     // tokens alone
        {"sale_pack_2", "700", 2},      // tokens beside two powers
        {"all_in_one_offer_1", "", 3},  // cash, tokens and a power
        {"milestone_2", "+3", 0},       // a power
        {"daily_hammer", "+2", 0},      // a power for tokens
        {"daily_cash", "+800", 0},      // cash for tokens
        {"super_tower", Translations::Get("SUPER_TOWER_TITLE"), 0},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.id);
        const Receipt receipt = IAPManager::GetConfigDataFromId(expected.id)->GetReceipt();
        EXPECT_EQ(receipt.headline, expected.headline);
        EXPECT_EQ(receipt.chips.size(), expected.chips);
    }
}

TEST(Purchases, ADailyOfferThatThePlayerCannotPayForOpensTheMiniShopAndGivesNothing) {
    TestGame game;
    EXPECT_TRUE(TimedOfferPacksManager::IsInited());
    const IAPTimedOfferItemData& offer = *IAPManager::GetTimedPackDataById("daily_hammer");
    const auto before = Leaves(*GameStateManager::State);
    offer.OnPurchase->Purchase(offer);
    EXPECT_TRUE(UIManager::IsShowingUI(ScreenIds::UIMiniShopDialogPopUp));
    EXPECT_FALSE(UIManager::IsShowingUI(ScreenIds::UIPurchaseSuccessfulDialogPopUp));
    EXPECT_THAT(Changes(before, Leaves(*GameStateManager::State)), testing::IsEmpty());
    EXPECT_TRUE(offer.CanBePurchased());

    GameManager::EarnToken(offer.PayCurrencyPrice, "Test");
    offer.OnPurchase->Purchase(offer);
    EXPECT_FALSE(offer.CanBePurchased());
    EXPECT_EQ(GameManager::GetToken(), 0);
}

TEST(DailyReward, EachKindOfRewardPaysItsOwnPurse) {
    TestGame game;
    const std::pair<const char*, Grant> cases[] = {
        {"cash_small", {{"/PurchasedMoney", "+150"}}},
        {"tokens_small", {{"/PurchasedToken", "+10"}}},
        {"hammer", {{"/ExtraPowers/ObstacleKillerExtraPower/Count", "1"}}},
        {"freeze", {{"/ExtraPowers/FreezeExtraPower/Count", "1"}}},
        {"fire", {{"/ExtraPowers/FireExtraPower/Count", "1"}}},
        {"swap", {{"/ExtraPowers/ChangeTowerExtraPower/Count", "1"}}},
        {"hero", {{"/ExtraPowers/ExoergicExtraPower/Count", "1"}}},
    };
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name);
        const auto before = Leaves(*GameStateManager::State);
        Asset<DailyRewardSO>::Load(Format("store/daily/{0}", name))->Claim();
        EXPECT_EQ(Changes(before, Leaves(*GameStateManager::State)), expected);
    }
}

TEST(Purchases, AnIdIsFoundWithoutItsSuffixesOrRefused) {
    TestGame game;
    TestGame::RunUntil(StoreManager::IsInited);
    EXPECT_EQ(StoreManager::ItemOf("cash_1_d20_c")->Id, "cash_1");
    for (const char* id : {"cash_1_a", "no_ads_d5", "nothing"}) Buy(id, PurchaseOutcome::Bought);
    EXPECT_EQ(GameStateManager::State->PurchaseCount, 0);
}

TEST(Store, ItsCloseActionSurvivesAPurchaseAndRunsOnceOnTheBackKey) {
    TestGame game;
    int closings = 0;
    UIManager::OpenStoreScreen("", [&] { ++closings; });
    UIManager::GetOpenUI<StoreScreen>(ScreenIds::UIStoreV2)->Init({});
    UIManager::GoBack();
    UIManager::OpenStoreScreen();
    UIManager::GoBack();
    EXPECT_EQ(closings, 1);
}

TEST(Store, TheOlderShortfallNoticeHandsItsCloseActionToTheStore) {
    TestGame game;
    int closings = 0;
    UIManager::OpenShopDialog("short");
    const auto notice = UIManager::GetOpenUI<OpenShopDialog>(ScreenIds::UIShopDialogPopUp);
    ASSERT_TRUE(notice);
    notice->Setup("short", [&] { ++closings; });
    UIManager::GoBack();
    EXPECT_EQ(closings, 1);

    UIManager::OpenShopDialog("short");
    notice->Setup("short", [&] { ++closings; });
    TestGame::RunUntil([&] { return notice->IsShow(); });
    notice->Host().Find("Panel/Body/OpenShop")->Get<Button>()->Press();
    TestGame::RunUntil([] { return UIManager::IsShowingUI(ScreenIds::UIStoreV2); });
    EXPECT_EQ(closings, 1);
    UIManager::GoBack();
    EXPECT_EQ(closings, 2);
}

TEST(Store, TheOlderTokenNoticeLeadsToTheStoreOrGoesAway) {
    TestGame game;
    const auto notice = [] {
        return Template<>::Load("store/not_enough_token_notice")
            .Create(UIManager::GetScreenParent(ScreenLocationTypes::PopUp));
    };
    Ref<Object> first = notice();
    first->Find("Panel/Body/Buttons/Ok")->Get<Button>()->Press();
    Ref<Object> second = notice();
    second->Find("Panel/Body/Buttons/Purchase")->Get<Button>()->Press();
    TestGame::RunUntil([&] { return !first && !second; });
    EXPECT_TRUE(UIManager::IsShowingUI(ScreenIds::UIStoreV1));
}

TEST(MiniShop, PicksPacksAroundTheShortfall) {
    std::vector<IAPCurrencyItemData> packs;
    for (const int count : {500, 100, 5000, 1200}) packs.emplace_back().Count = count;
    const std::pair<int, std::vector<int>> cases[] = {
        {1, {100, 500, 5000}}, {450, {500, 1200, 5000}}, {1200, {1200, 5000}}, {5000, {5000}}, {9000, {5000}}};
    for (const auto& [shortfall, expected] : cases) {
        std::vector<int> counts;
        for (const auto* pack : PacksForShortfall(packs, shortfall)) counts.push_back(pack->Count);
        EXPECT_EQ(counts, expected);
    }
}

}  // namespace

}  // namespace redoubt
