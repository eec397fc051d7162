/*
 * Buys products in a running game and compares what changed in the record with what the product's
 * data says it holds. Leaves flattens the record to JSON pointers, Changes turns two such
 * snapshots into a map of readable differences, and WhatItHolds builds the same kind of map
 * through Expected. Both maps are relative to one snapshot, which must be taken before the
 * purchase. Further tests cover receipts, offers that cannot be paid for, daily rewards, product
 * ids, and the notices and close actions of the store.
 */
#include <cstdlib>
#include <map>
#include <memory>

#include <cxxabi.h>
#include <gmock/gmock.h>

#include "app/boot/device_up_time_manager.h"
#include "app/game/game_manager.h"
#include "app/screens/ui_manager.h"
#include "base/format.h"
#include "engine/text/translations.h"
#include "engine/ui/button.h"
#include "meta/battery/battery_config_so.h"
#include "meta/battery/battery_manager.h"
#include "platform/desktop/device.h"
#include "platform/purchases/purchasing.h"
#include "state/game_state_manager.h"
#include "state/save/record_text.h"
#include "state/save/saving_system.h"
#include "store/catalogue/iap_manager.h"
#include "store/catalogue/products.h"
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
    // Walks down to the plain values: a Money of 5 in the first season becomes "/Seasons/0/Money"
    // with 5. An empty object or array leaves no entry.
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
    // The path starts empty, so every pointer begins with a slash, as the prefixes used below
    // expect.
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
    // Only the later snapshot is walked, so a leaf that has disappeared is not reported.
    for (const auto& [pointer, value] : after) {
        // The match is by prefix, so a name in the list also covers all that lies beneath it.
        if (std::ranges::any_of(kBookkeeping, [&](const std::string& skip) { return pointer.starts_with(skip); })) {
            continue;
        }
        const auto old = before.find(pointer);
        // Leaves that read the same are left out, which is why Expected must leave out zero
        // amounts too.
        if (old != before.end() && old->second.Text() == value.Text()) continue;
        // Times read as how far ahead they lie.
        if (pointer.starts_with("/TimeDict/")) {
            const int64_t ahead = value.AsInteger() - Device::UtcNow().Ticks();
            // Rounding to whole days hides the moments that pass between the purchase and this
            // reading.
            changes[pointer] = Format("{0}d", std::llround(static_cast<double>(ahead) / TimeSpan::kTicksPerDay));
        } else if (pointer == "/LastTimeUnlimitedBatteryCharge") {
            // This stamp is measured on the up-time clock and not on the UTC time used above, so
            // it needs its own way to be read.
            const int64_t ahead = value.AsInteger() - DeviceUpTimeManager::Now().Ticks();
            changes[pointer] = Format("{0}h", std::llround(static_cast<double>(ahead) / TimeSpan::kTicksPerHour));
        } else if (value.IsNumber() && old != before.end() && old->second.IsNumber()) {
            // Only a number that was there before reads as a difference: 40 to 190 gives "+150",
            // and the way back gives "-150". A number new to the record falls to the last branch
            // and appears without a sign.
            const double change = value.AsNumber() - old->second.AsNumber();
            changes[pointer] = Format("{0}{1}", change > 0 ? "+" : "", change);
        } else {
            changes[pointer] = value.Text();
        }
    }
    return changes;
}

std::shared_ptr<GameState> RecordOnDisk() {
    // One frame runs before the file is read, which gives the game its turn to write the record.
    Frame::Run();
    return ParseRecord(SavingSystem::Load(GameStateManager::FileName));
}

void Buy(const std::string& id, PurchaseOutcome outcome) {
    // The purchase stays open until Finish supplies the outcome, so the order matters. The
    // checkout is closed last, whatever the outcome, so that it does not stand in the way of the
    // next purchase.
    StoreManager::Purchase(id);
    Purchasing::Finish(outcome);
    UIManager::ClosePanel(ScreenIds::UISandboxCheckout);
}

using Grant = std::map<std::string, std::string>;

/// What a product should change in the record, said as `Changes` says it. The purses that each kind of grant pays are
/// written here; the amounts are the product's own, so that retuning a pack in the catalogue changes nothing here.
class Expected {
public:
    // Only a reference to the snapshot is kept, so the map must outlive this object.
    explicit Expected(const std::map<std::string, Json>& before) : _before(before) {}

    void Pay(const std::string& purse, double amount) {
        // Amounts for one purse add up to a single entry, as the record shows only the total
        // change. Zero is skipped, since an untouched leaf is not a change.
        if (amount != 0) _sums[purse] += amount;
    }
    void Pay(IAPCurrencyItemType type, double amount) {
        // Outside an event, event cash goes to the season being played.
        static const std::map<IAPCurrencyItemType, std::string> kPurses = {
            {IAPCurrencyItemType::Cash, "/PurchasedMoney"},
            {IAPCurrencyItemType::Token, "/PurchasedToken"},
            {IAPCurrencyItemType::EventCash, "/Seasons/0/Money"},
            {IAPCurrencyItemType::EndlessCash, "/Endless/Money"}};
        // A type without a purse in the table makes this throw, even for an amount of zero, so it
        // cannot go unnoticed.
        Pay(kPurses.at(type), amount);
    }
    void PayPowers(const std::vector<ExtraPowersInfo>& extras) {
        for (const ExtraPowersInfo& extra : extras) PayPower(extra.Type, extra.Amount);
    }
    // Each power has its count under its own name in the record, so the path is built from the
    // type.
    void PayPower(PowerUpType type, int amount) { Pay(Format("/ExtraPowers/{0}/Count", GetPowerUpName(type)), amount); }
    void Set(const std::string& leaf, std::string value) { _values[leaf] = std::move(value); }

    void Bundle(const IAPBundleItemData& bundle, IAPCurrencyItemType cashPurse) {
        // Only the cash has a purse that varies: campaign packs pay into the bought money, event
        // packs into the event's cash. Tokens go to the same purse in both.
        Pay(cashPurse, bundle.SoftCurrencyAmount);
        Pay(IAPCurrencyItemType::Token, bundle.HardCurrencyAmount);
        PayPowers(bundle.ExtraPowers);
    }
    /// A pack also joins the list of those bought, and a campaign pack that is bought for good ends the advertisements.
    void OfferPack(const IAPOfferPackItemData& pack, IAPCurrencyItemType cashPurse) {
        Bundle(pack, cashPurse);
        // Each pack in the list is one plain number and so one leaf, which makes their count the
        // index of the next. With two bought already, the new one is expected at
        // "/PurchasedOfferPacks/2".
        const auto bought = std::ranges::count_if(
            _before, [](const auto& leaf) { return leaf.first.starts_with("/PurchasedOfferPacks/"); });
        Set(Format("/PurchasedOfferPacks/{0}", bought), Format("{0}", static_cast<int>(pack.Type)));
        if (pack.NonConsumable) Set("/NoAd", "true");
    }

    double Before(const std::string& leaf) const {
        const auto found = _before.find(leaf);
        // A leaf that the record does not have yet counts as zero.
        return found != _before.end() ? found->second.AsNumber() : 0;
    }

    /// A purse that the record had reads as a change, one that it gains as its value; a value it had already is no
    /// change.
    Grant Result() const {
        Grant grant;
        for (const auto& [leaf, value] : _values) {
            // A value that was set earlier, such as NoAd after an earlier pack, is dropped here,
            // because Changes would not report it.
            const auto old = _before.find(leaf);
            if (old == _before.end() || old->second.Text() != value) grant[leaf] = value;
        }
        for (const auto& [purse, sum] : _sums) {
            // The sign follows the rule in Changes, so that the two maps can be compared as text:
            // "+300" for a purse that existed and "300" for a new one.
            grant[purse] = _before.contains(purse) ? Format("{0}{1}", sum > 0 ? "+" : "", sum) : Format("{0}", sum);
        }
        return grant;
    }

private:
    const std::map<std::string, Json>& _before;
    std::map<std::string, double> _sums;
    Grant _values;
};

/// The name under which the catalogue gives the product its grant, as in `{asset: IAPTicketOnPurchased}`.
std::string KindOfGrant(const IAPItemData& item) {
    // The grant is held by reference to its base, and typeid on it yields the type of the actual
    // object.
    const IAPItemOnPurchased& grant = *item.OnPurchase;
    int status = 0;
    // The function returns memory from malloc, so free must release it. On failure it returns null
    // with a status other than zero, and the raw name is used below.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(grant).name(), nullptr, nullptr, &status), &std::free);
    const std::string_view full = status == 0 ? name.get() : typeid(grant).name();
    // Cuts off the namespace: "redoubt::IAPTicketOnPurchased" becomes "IAPTicketOnPurchased".
    // Without a colon, npos plus one wraps to zero and the whole name stays. The result is a copy,
    // as the buffer is freed on return.
    return std::string(full.substr(full.rfind(':') + 1));
}

/// What each kind of grant gives, read from the product before it is bought (a first purchase may add its bonus).
Grant WhatItHolds(const IAPItemData& item, const std::map<std::string, Json>& before) {
    using enum IAPCurrencyItemType;
    Expected expected(before);
    const std::string kind = KindOfGrant(item);
    // Casts the product to the data its grant needs. The empty tag argument carries the type,
    // since a lambda's template argument cannot be written plainly at the call. A product whose
    // data does not fit its grant makes the cast throw.
    const auto as = [&]<class Item>(std::type_identity<Item>) -> const Item& {
        return dynamic_cast<const Item&>(item);
    };
    const auto fillBattery = [&] {
        // What is expected is the step up to full charge, not the charge itself. For a full
        // battery it is zero and leaves no entry.
        expected.Pay("/BatteryCharge", BatteryConfigSO::Get().FullCharge - expected.Before("/BatteryCharge"));
    };
    if (kind == "IAPCurrencyItemOnPurchased") {
        const auto& pack = as(std::type_identity<IAPCurrencyItemData>());
        // Endless cash belongs to the next kind of grant. A product that joined it to this one
        // would get an empty expectation, which the catalogue test rejects.
        if (pack.Type != EndlessCash) expected.Pay(pack.Type, pack.GrantedAmount());
    } else if (kind == "IAPCurrencyEndlessItemOnPurchased") {
        expected.Pay(EndlessCash, as(std::type_identity<IAPCurrencyItemData>()).GrantedAmount());
    } else if (kind == "IAPMainOfferPackItemOnPurchased") {
        expected.OfferPack(as(std::type_identity<IAPOfferPackItemData>()), Cash);
    } else if (kind == "IAPEventOfferPackItemOnPurchased") {
        expected.OfferPack(as(std::type_identity<IAPOfferPackItemData>()), EventCash);
    } else if (kind == "IAPAllInOneOfferItemOnPurchased" || kind == "IAPPostPurchasedConsumable") {
        expected.Bundle(as(std::type_identity<IAPBundleItemData>()), Cash);
    } else if (kind == "IAPPostPurchasedNonConsumable") {
        expected.Set("/UnlimitedSuperTower", "true");
    } else if (kind == "IAPTimedSaleOnPurchased") {
        const auto& pack = as(std::type_identity<IAPTimedSaleItemData>());
        expected.Pay(Token, pack.HardCurrency);
        expected.PayPowers(pack.ExtraPowers);
    } else if (kind == "IAPTimedOfferItemOnPurchased") {
        // Paid in the game: cash from the season's wallet, tokens as earned ones; an advertisement costs nothing.
        const auto& offer = as(std::type_identity<IAPTimedOfferItemData>());
        // A price shows as growth of the amount spent, not as a smaller purse, so it is added with
        // a plus.
        if (offer.PayCurrencyType == Cash) expected.Pay("/Seasons/0/SpentMoney", offer.PayCurrencyPrice);
        if (offer.PayCurrencyType == Token) expected.Pay("/SpentToken", offer.PayCurrencyPrice);
        if (offer.PowerUpType != PowerUpType::None) {
            expected.PayPower(offer.PowerUpType, offer.PowerUpCount);
        } else if (offer.CurrencyType == Token) {
            // Tokens from these offers are earned ones and have another purse than bought tokens,
            // while cash still goes to the bought money.
            expected.Pay("/Token", offer.CurrencyCount);
        } else if (offer.CurrencyType == Cash) {
            expected.Pay(Cash, offer.CurrencyCount);
        }
    } else if (kind == "IAPMilestoneOnPurchased") {
        const auto& step = as(std::type_identity<IAPMilestoneOfferItemData>());
        if (step.PowerUpType != PowerUpType::None) {
            expected.PayPower(step.PowerUpType, step.Amount);
        } else {
            // Any currency other than cash is paid as tokens here.
            expected.Pay(step.CurrencyType == Cash ? Cash : Token, step.Amount);
        }
        // Whatever the step gives, the purchase also moves the player on to the next step.
        expected.Pay("/MilestoneOfferItemIndex", 1);
    } else if (kind == "IAPTicketOnPurchased") {
        expected.Pay("/TrainTicket", as(std::type_identity<IAPTicketItemData>()).Value);
    } else if (kind == "IAPFullBatteryOnPurchased") {
        fillBattery();
    } else if (kind == "IAPUnlimitedBatteryOnPurchased") {
        const int seconds = as(std::type_identity<IAPBatteryItemData>()).Time;
        // Written in rounded hours, as Changes reads this stamp: 7200 seconds become "2h". The
        // unlimited time also fills the battery.
        expected.Set("/LastTimeUnlimitedBatteryCharge", Format("{0}h", std::llround(seconds / 3600.0)));
        fillBattery();
    } else if (kind == "IAPNoAdItemOnPurchased") {
        expected.Set("/NoAd", "true");
    } else if (kind == "IAPPremiumPassItemOnPurchased") {
        expected.Set("/TimeDict/vip_pass",
                     Format("{0}d", as(std::type_identity<IAPMultiPlansSubscriptionItemData>()).Days));
    } else if (kind == "IAPPiggyBank") {
        // The bank pays out what it holds, its tokens as earned ones.
        const double cash = expected.Before("/PiggyBankSoftCurrency");
        const double tokens = expected.Before("/PiggyBankHardCurrency");
        expected.Pay(Cash, cash);
        expected.Pay("/Token", tokens);
        // The bank is emptied in the same purchase: if it held 10 in cash, the purse reads "+10"
        // and the bank "-10".
        expected.Pay("/PiggyBankSoftCurrency", -cash);
        expected.Pay("/PiggyBankHardCurrency", -tokens);
    } else {
        // The failure does not stop the test, so the products that follow are still checked.
        ADD_FAILURE() << "a new kind of grant, " << kind << ", needs the purses it pays here";
    }
    return expected.Result();
}

/// Every product of the catalogue is bought once in the catalogue's order by a new player who has been in the endless
/// mode, has used some energy and has a little in the piggy bank. Outside an event, event cash goes to the season being
/// played; the store sells it only during an event.
TEST(Purchases, EveryProductGrantsWhatItHoldsOnceAndOnlyWhenPaid) {
    TestGame game;
    // Purchases need a store that has finished starting, which takes some frames.
    TestGame::RunUntil(StoreManager::IsInited);
    // These four calls make room for grants that would otherwise change little or nothing. An
    // empty bank or a full battery would give an empty expectation, which fails in the loop.
    GameStateManager::AddEndless();
    GameStateManager::AddPiggyBankSoftCurrency(10);
    GameStateManager::AddPiggyBankHardCurrency(3);
    BatteryManager::Use();
    size_t paid = 0;
    // The record is carried from one product to the next, so each turn takes its own snapshot, and
    // a product may meet what earlier ones left behind.
    for (const IAPItemData* item : IAPManager::Config().Products()) {
        SCOPED_TRACE(item->Id);
        const auto before = Leaves(*GameStateManager::State);
        const Grant expected = WhatItHolds(*item, before);
        // Guards against a product that promises nothing, for which a purchase without effect
        // would pass.
        EXPECT_THAT(expected, testing::Not(testing::IsEmpty()));
        const bool forMoney = item->Cents > 0;
        if (forMoney) {
            // The two unhappy outcomes come first, on the same snapshot, and must leave no trace
            // in memory or on disk before the purchase that counts.
            Buy(item->ID(), PurchaseOutcome::Cancelled);
            Buy(item->ID(), PurchaseOutcome::Failed);
            EXPECT_THAT(Changes(before, Leaves(*GameStateManager::State)), testing::IsEmpty());
            EXPECT_THAT(Changes(before, Leaves(*RecordOnDisk())), testing::IsEmpty());
            Buy(item->ID(), PurchaseOutcome::Bought);
            ++paid;
        } else {
            // Products without a price in money do not go through the platform's checkout, so
            // their grant is called directly.
            item->OnPurchase->Purchase(*item);
        }
        UIManager::ClosePanel(ScreenIds::UIPurchaseSuccessfulDialogPopUp);
        const auto changes = Changes(before, Leaves(*GameStateManager::State));
        // The maps must be equal, so a grant too many fails just as one that is missing.
        EXPECT_EQ(changes, expected);
        // What a restart would load.
        EXPECT_EQ(Changes(before, Leaves(*RecordOnDisk())), changes);

        const auto afterOne = Leaves(*GameStateManager::State);
        // The platform reports success once more with no purchase open, and the product must not
        // be granted again.
        Purchasing::Finish(PurchaseOutcome::Bought);
        EXPECT_THAT(Changes(afterOne, Leaves(*GameStateManager::State)), testing::IsEmpty());
    }
    // Changes leaves this list out as bookkeeping, so it is checked here: one entry for each
    // product paid with money, and none for the others.
    EXPECT_EQ(GameStateManager::State->UnsentPurchases.size(), paid);
    EXPECT_EQ(RecordOnDisk()->UnsentPurchases.size(), paid);
}

TEST(Purchases, TheReceiptShowsWhatEachKindGave) {
    TestGame game;
    struct Case {
        std::string id, headline;
        size_t chips;
    };
    // A product that gives one thing names it in the headline and has no chips. With several, the
    // contents appear as chips, and the headline holds the main amount or stays empty.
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
        // The receipt is made from the catalogue's data alone; nothing is bought in this test.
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
    // The new player has no tokens, so the price cannot be met.
    offer.OnPurchase->Purchase(offer);
    EXPECT_TRUE(UIManager::IsShowingUI(ScreenIds::UIMiniShopDialogPopUp));
    EXPECT_FALSE(UIManager::IsShowingUI(ScreenIds::UIPurchaseSuccessfulDialogPopUp));
    EXPECT_THAT(Changes(before, Leaves(*GameStateManager::State)), testing::IsEmpty());
    // The failed try must not use up the offer, or the second purchase below would be refused.
    EXPECT_TRUE(offer.CanBePurchased());

    // The player gets exactly the price, so a balance of zero at the end shows that it was charged
    // once and in full.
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
    // The game is shared by all rewards, so the snapshot is taken anew for each. Currencies read
    // as a change because their purses exist from the start, while each power is new to the record
    // and reads as a plain "1".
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
    // Both endings, the discount and the letter after it, are taken off to reach the catalogue's
    // id.
    EXPECT_EQ(StoreManager::ItemOf("cash_1_d20_c")->Id, "cash_1");
    // The platform reports each of these as bought, yet none may count as a purchase. The second
    // shows that an ending of the discount's form is not accepted for every product.
    for (const char* id : {"cash_1_a", "no_ads_d5", "nothing"}) Buy(id, PurchaseOutcome::Bought);
    EXPECT_EQ(GameStateManager::State->PurchaseCount, 0);
}

TEST(Store, ItsCloseActionSurvivesAPurchaseAndRunsOnceOnTheBackKey) {
    TestGame game;
    int closings = 0;
    UIManager::OpenStoreScreen("", [&] { ++closings; });
    // Starts the open store again with an empty argument, as happens around a purchase. The close
    // action given above must survive it.
    UIManager::GetOpenUI<StoreScreen>(ScreenIds::UIStoreV2)->Init({});
    UIManager::GoBack();
    // The second opening brings no action, so going back from it must not run the earlier one
    // again.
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
    // The notice is given its close action only after it has opened, so the test needs the open
    // object itself.
    notice->Setup("short", [&] { ++closings; });
    UIManager::GoBack();
    EXPECT_EQ(closings, 1);

    UIManager::OpenShopDialog("short");
    // The same object serves again after it was closed, and it needs its action anew, since the
    // first has already run.
    notice->Setup("short", [&] { ++closings; });
    // The button is pressed only once the notice is fully shown.
    TestGame::RunUntil([&] { return notice->IsShow(); });
    notice->Host().Find("Panel/Body/OpenShop")->Get<Button>()->Press();
    TestGame::RunUntil([] { return UIManager::IsShowingUI(ScreenIds::UIStoreV2); });
    // Going on to the store does not count as closing, so the action has not run a second time
    // yet.
    EXPECT_EQ(closings, 1);
    UIManager::GoBack();
    // The action was handed on, and leaving the store runs it.
    EXPECT_EQ(closings, 2);
}

TEST(Store, TheOlderTokenNoticeLeadsToTheStoreOrGoesAway) {
    TestGame game;
    // Builds the notice straight from its template under the pop-up layer. It has no screen id to
    // ask for, so the test follows the objects themselves.
    const auto notice = [] {
        return Template<>::Load("store/not_enough_token_notice")
            .Create(UIManager::GetScreenParent(ScreenLocationTypes::PopUp));
    };
    Ref<Object> first = notice();
    first->Find("Panel/Body/Buttons/Ok")->Get<Button>()->Press();
    Ref<Object> second = notice();
    second->Find("Panel/Body/Buttons/Purchase")->Get<Button>()->Press();
    // Both buttons must destroy their notice; the references turn false when the objects are gone.
    // Only the second button leads to the store.
    TestGame::RunUntil([&] { return !first && !second; });
    EXPECT_TRUE(UIManager::IsShowingUI(ScreenIds::UIStoreV1));
}

TEST(MiniShop, PicksPacksAroundTheShortfall) {
    std::vector<IAPCurrencyItemData> packs;
    // The packs are deliberately out of order, while the results below are in ascending order.
    for (const int count : {500, 100, 5000, 1200}) packs.emplace_back().Count = count;
    // Expected are the smallest pack that covers the shortfall, the next larger one and the
    // largest, each once. For 450 these are 500, 1200 and 5000. For 1200 the exact fit counts, and
    // the next is already the largest. Nothing covers 9000, so only the largest is left.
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
