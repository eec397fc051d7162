#include <gmock/gmock.h>

#include "app/game/game_manager.h"
#include "app/screens/ui_manager.h"
#include "meta/battery/battery_manager.h"
#include "platform/purchases/purchasing.h"
#include "state/game_state_manager.h"
#include "store/catalogue/iap_manager.h"
#include "store/core/store_manager.h"
#include "store/screens/mini_shop_dialog.h"
#include "store/screens/store_screen.h"
#include "tests/support/test_game.h"

namespace redoubt {

namespace {

std::string RecordNow() {
    return ToJson(*GameStateManager::State).Text();
}

/// The record without the count and queue that any purchase changes.
std::string Belongings() {
    Json::Members members = ToJson(*GameStateManager::State).AsObject();
    std::erase_if(members,
                  [](auto& field) { return field.first == "PurchaseCount" || field.first == "UnsentPurchases"; });
    return Json(members).Text();
}

void Buy(const std::string& id, PurchaseOutcome outcome) {
    StoreManager::Purchase(id);
    Purchasing::Finish(outcome);
    UIManager::ClosePanel(ScreenIds::UISandboxCheckout);
}

TEST(Purchases, EveryProductIsGrantedOnceAndOnlyWhenPaid) {
    TestGame game;
    TestGame::RunUntil(StoreManager::IsInited);
    GameStateManager::AddPiggyBankSoftCurrency(10);
    BatteryManager::Use();
    for (const IAPItemData* item : IAPManager::Config().Products()) {
        SCOPED_TRACE(item->Id);
        const std::string record = RecordNow(), belongings = Belongings();
        Buy(item->ID(), PurchaseOutcome::Cancelled);
        Buy(item->ID(), PurchaseOutcome::Failed);
        EXPECT_TRUE(RecordNow() == record);

        Buy(item->ID(), PurchaseOutcome::Bought);
        EXPECT_TRUE(Belongings() != belongings);
        const std::string paid = RecordNow();
        Purchasing::Finish(PurchaseOutcome::Bought);
        EXPECT_TRUE(RecordNow() == paid);
    }
    EXPECT_EQ(GameStateManager::State->UnsentPurchases.size(), IAPManager::Config().Products().size());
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
