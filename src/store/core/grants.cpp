/*
 * Hands out what a bought product holds, through one handler class per kind of purchase. Most
 * handlers derive from GrantOf, which casts the item, runs the handler's Grant and then opens the
 * success dialog; the timed offer, the test item and the piggy bank implement Purchase themselves.
 * The helpers before them credit currencies, powers and whole bundles, with the purse argument
 * choosing which money a bundle pays into. The handlers add no fields of their own: what they
 * change is kept by the game's static managers.
 */
#include "app/game/game_manager.h"
#include "app/screens/ui_manager.h"
#include "base/log.h"
#include "combat/extra_powers/extra_power_manager.h"
#include "meta/battery/battery_manager.h"
#include "platform/desktop/device.h"
#include "state/game_state_manager.h"
#include "store/catalogue/products.h"
#include "store/offers/milestone_offer_manager.h"
#include "store/offers/timed_offer_packs_manager.h"
#include "store/piggy_bank/piggy_bank_manager.h"
#include "store/vip/no_ad_button.h"

namespace redoubt {

namespace {

void Credit(IAPCurrencyItemType type, int amount, const std::string& reason) {
    using enum IAPCurrencyItemType;
    // An advertisement is a way to pay and not a balance, so there is nothing to credit.
    if (type == AdvReward) return;
    if (type == Token) return GameManager::EarnToken(amount, reason, true);
    // The wallet drops money for a mode whose record has not been made yet.
    if (type == EventCash && !GameStateManager::State->EventList.Exists()) GameStateManager::AddNewEvent();
    // Must come before EarnMoney, for the same reason as the event's record.
    if (type == EndlessCash && !GameStateManager::State->Endless) GameStateManager::AddEndless();
    // Any type that is neither event nor endless cash arrives here with both flags off, which is
    // how plain cash is credited.
    GameManager::EarnMoney(amount, reason,
                           {.isPurchased = true, .isEvent = type == EventCash, .isEndless = type == EndlessCash});
}

void CreditPowers(const std::vector<ExtraPowersInfo>& extras) {
    for (const ExtraPowersInfo& extra : extras) {
        // Each entry is passed on as it stands, even one that PowerChips would leave out of the
        // receipt.
        ExtraPowerManager::AddExtraPower(GetPowerUpName(extra.Type), extra.Amount);
    }
}

void CreditBundle(const IAPBundleItemData& bundle, IAPCurrencyItemType purse) {
    // Only the soft amount follows the purse; the hard amount is paid in tokens whatever the
    // purse. An amount of 0 still goes through Credit, so a bundle for the event purse makes the
    // event's record even if it holds no cash.
    Credit(purse, bundle.SoftCurrencyAmount, "IAP");
    Credit(IAPCurrencyItemType::Token, bundle.HardCurrencyAmount, "IAP");
    CreditPowers(bundle.ExtraPowers);
}

/// False when the player is short; the mini shop then offers the difference.
bool PayInGame(IAPCurrencyItemType currency, int price) {
    using enum IAPCurrencyItemType;
    // Other currencies, such as an advertisement, have no balance to check, so they count as paid
    // and nothing is taken.
    if (currency != Cash && currency != Token) return true;
    const int balance = currency == Token ? GameManager::GetToken() : GameManager::GetMoney();
    // A balance equal to the price is enough. With 30 tokens against a price of 50, the mini shop
    // is given the full 50, nothing is spent and the caller must stop.
    if (balance < price) {
        UIManager::OpenMiniShop(currency, price, {});
        return false;
    }
    if (currency == Token) {
        GameManager::SpendToken(price, "TimedShopItem");
    } else {
        GameManager::SpendMoney(price, "TimedShopItem");
    }
    return true;
}

/// For good: the menu's no-ads button goes with them.
void RemoveAds() {
    GameStateManager::SetNoAd(true);
    // There may be no button at this moment; the flag is set either way.
    if (const Ref<NoAdButton> button = NoAdButton::Instance) button->SetSateButton();
}

void CreditOfferPack(const IAPOfferPackItemData& pack, IAPCurrencyItemType purse) {
    CreditBundle(pack, purse);
    // The purchase is recorded by the pack's type and not by its id.
    GameStateManager::AddToOfferPackPurchased(pack.Type);
    using enum ScreenIds;
    // Closes all three pop-ups whichever of them sold the pack. This runs inside Grant, so they
    // are closed before the success dialog opens.
    for (const ScreenIds popup : {UIPackPopUp, UIPackPopUp_2, UIPackStarterPopUp_2}) UIManager::ClosePanel(popup);
}

/// Grants an `Item`, and then shows the player what it held.
template <class Item, ScreenLocationTypes layer = ScreenLocationTypes::Purchase>
class GrantOf : public IAPItemOnPurchased {
    // Final, so that a handler supplies only Grant and cannot change the order. A item of the
    // wrong type makes the reference cast throw before anything is credited. The dialog gets the
    // item after the grant, so whatever a receipt computes must still hold once the balances have
    // changed.
    void Purchase(const IAPItemData& data) const final {
        Grant(dynamic_cast<const Item&>(data));
        UIManager::OpenPurchaseSuccessfulDialog(data, layer);
    }
    virtual void Grant(const Item& item) const = 0;
};

/// Cash, tokens and event cash.
class IAPCurrencyItemOnPurchased : public GrantOf<IAPCurrencyItemData> {
    void Grant(const IAPCurrencyItemData& pack) const override {
        // Endless cash is left to the handler below, which does not look at the pack's type.
        if (pack.Type == IAPCurrencyItemType::EndlessCash) return;
        Credit(pack.Type, pack.GrantedAmount(), "IAP");
    }
};

class IAPCurrencyEndlessItemOnPurchased : public GrantOf<IAPCurrencyItemData> {
    void Grant(const IAPCurrencyItemData& pack) const override {
        Credit(IAPCurrencyItemType::EndlessCash, pack.GrantedAmount(), "IAP");
    }
};

class IAPMainOfferPackItemOnPurchased : public GrantOf<IAPOfferPackItemData> {
    void Grant(const IAPOfferPackItemData& pack) const override {
        CreditOfferPack(pack, IAPCurrencyItemType::Cash);
        // Only this handler acts on NonConsumable; the one for event packs does not read it.
        if (pack.NonConsumable) RemoveAds();
    }
};

class IAPEventOfferPackItemOnPurchased : public GrantOf<IAPOfferPackItemData> {
    void Grant(const IAPOfferPackItemData& pack) const override {
        CreditOfferPack(pack, IAPCurrencyItemType::EventCash);
    }
};

/// The all-in-one offer's bundles, and those granted after a purchase elsewhere.
class IAPAllInOneOfferItemOnPurchased : public GrantOf<IAPAllInOneOfferItemData> {
    void Grant(const IAPAllInOneOfferItemData& bundle) const override {
        CreditBundle(bundle, IAPCurrencyItemType::Cash);
    }
};

// Credits exactly as the all-in-one handler does but shares no code with it beyond CreditBundle,
// so a change to one Grant does not reach the other.
class IAPPostPurchasedConsumable : public GrantOf<IAPAllInOneOfferItemData> {
    void Grant(const IAPAllInOneOfferItemData& bundle) const override {
        CreditBundle(bundle, IAPCurrencyItemType::Cash);
    }
};

class IAPPostPurchasedNonConsumable : public GrantOf<IAPUnlimitedSuperTower> {
    // The item itself is not read: the power it lists serves its receipt's picture and is not
    // credited.
    void Grant(const IAPUnlimitedSuperTower&) const override { GameStateManager::SetUnlimitedSuperTower(true); }
};

class IAPTimedSaleOnPurchased : public GrantOf<IAPTimedSaleItemData> {
    void Grant(const IAPTimedSaleItemData& pack) const override {
        Credit(IAPCurrencyItemType::Token, pack.HardCurrency, "IAP");
        CreditPowers(pack.ExtraPowers);
    }
};

/// Run by the offer's card, not by the purchasing service: the offer costs cash, tokens or an advertisement.
class IAPTimedOfferItemOnPurchased : public IAPItemOnPurchased {
    void Purchase(const IAPItemData& data) const override {
        const auto& offer = dynamic_cast<const IAPTimedOfferItemData&>(data);
        // Payment comes first. If the player is short, nothing is given or recorded, no success
        // dialog opens, and the offer can still be taken.
        if (!PayInGame(offer.PayCurrencyType, offer.PayCurrencyPrice)) return;
        using enum IAPCurrencyItemType;
        // A power outranks a currency: an offer with a power and a CurrencyCount of 100 gives the
        // power alone.
        if (offer.PowerUpType != PowerUpType::None) {
            ExtraPowerManager::AddExtraPower(GetPowerUpName(offer.PowerUpType), offer.PowerUpCount);
        } else if (offer.CurrencyType == Token) {
            GameManager::EarnToken(offer.CurrencyCount, "TimedShopItem", false);
        } else if (offer.CurrencyType == Cash) {
            GameManager::EarnMoney(offer.CurrencyCount, "TimedShopItem", {.isPurchased = true});
        }
        // Recorded under the id that CanBePurchased() asks about; without this the offer would
        // still count as not taken.
        TimedOfferPacksManager::AddPurchasedItem(offer.ID());
        UIManager::OpenPurchaseSuccessfulDialog(data, ScreenLocationTypes::Purchase);
    }
};

class IAPMilestoneOnPurchased : public GrantOf<IAPMilestoneOfferItemData> {
    void Grant(const IAPMilestoneOfferItemData& step) const override {
        if (step.PowerUpType != PowerUpType::None) {
            ExtraPowerManager::AddExtraPower(GetPowerUpName(step.PowerUpType), step.Amount);
        } else {
            using enum IAPCurrencyItemType;
            // Everything but cash is turned into tokens, so a step marked as event cash with an
            // amount of 5 gives 5 tokens and makes no event record.
            Credit(step.CurrencyType == Cash ? Cash : Token, step.Amount, "IAP");
        }
        // The chain moves on after the credit and before the dialog opens, so the dialog must rely
        // on the item it is given and not on the current index.
        MilestoneOfferManager::IncreaseItemIndex();
    }
};

/// For trying the purchasing service out.
class IAPTestItemOnPurchased : public IAPItemOnPurchased {
    void Purchase(const IAPItemData&) const override { Log::Info("test purchase"); }
};

/// Its dialog stays below the tutorial.
class IAPTutorialPackOnPurchased : public GrantOf<IAPTutorialPackConfig, ScreenLocationTypes::PopUp> {
    void Grant(const IAPTutorialPackConfig& pack) const override {
        // Credits the stored value, so the amount matches the receipt shown before and after.
        Credit(pack.CurrencyType, pack.CalculateValue(), "Test");
    }
};

class IAPTicketOnPurchased : public GrantOf<IAPTicketItemData> {
    void Grant(const IAPTicketItemData& pack) const override { GameManager::EarnTrainTicket(pack.Value); }
};

// Takes the base type, since no field of the item is needed; any product can be bound to it.
class IAPFullBatteryOnPurchased : public GrantOf<IAPItemData> {
    void Grant(const IAPItemData&) const override { BatteryManager::Full(); }
};

class IAPUnlimitedBatteryOnPurchased : public GrantOf<IAPBatteryItemData> {
    void Grant(const IAPBatteryItemData& pack) const override {
        // Time is in seconds, so 7200 gives two hours. The battery is filled as well as put on the
        // timer.
        BatteryManager::SetUnlimitedTimer(pack.Time);
        BatteryManager::Full();
    }
};

class IAPNoAdItemOnPurchased : public GrantOf<IAPItemData> {
    void Grant(const IAPItemData&) const override { RemoveAds(); }
};

class IAPPremiumPassItemOnPurchased : public GrantOf<IAPMultiPlansSubscriptionItemData> {
    void Grant(const IAPMultiPlansSubscriptionItemData& plan) const override {
        // The end is counted from the moment of purchase in UTC and not from an earlier end: a
        // 30-day plan gives 30 days from now, even if 10 were left.
        GameStateManager::SetTime("vip_pass", Device::UtcNow().AddDays(plan.Days));
        GameStateManager::Save();
    }
};

class IAPPiggyBank : public IAPItemOnPurchased {
    // No dialog is opened here and the item is ignored; the whole payout is left to Collect().
    void Purchase(const IAPItemData&) const override { PiggyBankManager::Collect(); }
};

}  // namespace

// The handlers sit in an unnamed namespace, so no other source file can name them. A new handler
// needs its own line here.
REGISTER_ASSET(IAPCurrencyItemOnPurchased);
REGISTER_ASSET(IAPCurrencyEndlessItemOnPurchased);
REGISTER_ASSET(IAPAllInOneOfferItemOnPurchased);
REGISTER_ASSET(IAPTimedSaleOnPurchased);
REGISTER_ASSET(IAPTimedOfferItemOnPurchased);
REGISTER_ASSET(IAPMilestoneOnPurchased);
REGISTER_ASSET(IAPTestItemOnPurchased);
REGISTER_ASSET(IAPMainOfferPackItemOnPurchased);
REGISTER_ASSET(IAPEventOfferPackItemOnPurchased);
REGISTER_ASSET(IAPPostPurchasedConsumable);
REGISTER_ASSET(IAPPostPurchasedNonConsumable);
REGISTER_ASSET(IAPTutorialPackOnPurchased);
REGISTER_ASSET(IAPTicketOnPurchased);
REGISTER_ASSET(IAPFullBatteryOnPurchased);
REGISTER_ASSET(IAPUnlimitedBatteryOnPurchased);
REGISTER_ASSET(IAPNoAdItemOnPurchased);
REGISTER_ASSET(IAPPremiumPassItemOnPurchased);
REGISTER_ASSET(IAPPiggyBank);

}  // namespace redoubt
