/*
 * Defines the kinds of store card by overriding the texts that IAPItemUI::Refresh asks for. A card
 * whose OwnedText is not empty turns grey and ignores taps, which is how the battery and tutorial
 * cards refuse a sale.
 */
#include "meta/battery/battery_manager.h"
#include "store/catalogue/first_purchase_manager.h"
#include "store/catalogue/products.h"
#include "store/widgets/iap_item_ui.h"

namespace redoubt {

namespace {

class IAPCurrencyItemUI : public IAPItemUI {
    std::string Title() const override { return std::to_string(DataAs<IAPCurrencyItemData>().Count); }
    std::string TagText() const override {
        // A first purchase bonus takes the place of the product's own tag.
        const std::string bonus = FirstPurchaseManager::TagText(Data->ID());
        return bonus.empty() ? DataAs<IAPCurrencyItemData>().TagText() : bonus;
    }
};

class IAPTicketItemUI : public IAPItemUI {
    std::string Title() const override { return DataAs<IAPTicketItemData>().Title(); }
};

/// Any energy product, a refill or unlimited time: none is sold while the battery is full.
class IAPFullBatteryItemUI : public IAPItemUI {
    std::string Title() const override { return DataAs<IAPBatteryItemData>().Title(); }
    std::string OwnedText() const override { return BatteryManager::IsFull() ? Translations::Get("ENERGY_FULL") : ""; }
};

class IAPTutorialPackUI : public IAPItemUI {
    const IAPTutorialPackConfig& Pack() const { return DataAs<IAPTutorialPackConfig>(); }

    std::string Title() const override { return std::to_string(Pack().CalculateValue()); }
    // Never waits for a store price, so the loading mark stays hidden.
    std::string PriceText() const override { return Translations::Get("FREE"); }
    std::string OwnedText() const override {
        // The flag covers this run of the game; the pack's own check can refuse the sale as well.
        return isPurchased || !Pack().CanBePurchased() ? Translations::Get("PURCHASED") : "";
    }
    void Buy() override {
        // Set before the purchase starts, so that a refresh or a second tap during it already
        // finds the pack taken.
        isPurchased = true;
        Data->OnPurchase->Purchase(*Data);
    }

    /// For the whole process, since the card is made anew whenever the store opens.
    static inline bool isPurchased = false;
};

}  // namespace

REGISTER_COMPONENT(IAPCurrencyItemUI);
REGISTER_COMPONENT(IAPTicketItemUI);
REGISTER_COMPONENT(IAPFullBatteryItemUI);
REGISTER_COMPONENT(IAPTutorialPackUI);

}  // namespace redoubt
