#include "store/catalogue/iap_manager.h"

#include "app/remote_config/remote_config_utils.h"
#include "platform/desktop/device.h"
#include "state/game_state_manager.h"
#include "store/core/store_manager.h"
#include "store/widgets/iap_item_ui.h"

namespace redoubt {

REGISTER_ASSET(IAPConfig);

void IAPAdvChestData::Describe(Fields& fields) {
    FIELDS(IsActive, videoCount, hoursToRecover, rewards);
}

void IAPConfig::Describe(Fields& fields) {
    FIELDS(AdvChestSetting, EventCashCurrency, EndlessCashCurrency, CashCurrency, TokenCurrency, Subscriptions,
           MultiPlansSubscription, MainOfferPacks, EventOfferPacks, DailyReward, TutorialPack, BatteryPacks,
           TicketPacks, PiggyBankData, PostPurchaseConsumable, PostPurchaseNonConsumable);
}

void IAPConfig::Validate() const {
    for (const IAPItemData* item : Products()) {
        const std::string& id = item->Id;
        if (id.empty() || RemoteConfigUtils::HasBranch(id) || RemoteConfigUtils::HasDiscount(id)) {
            throw DataError("a product needs an id without a branch or discount suffix: " + id);
        }
        if (!item->OnPurchase || item->Cents <= 0) throw DataError(id + " needs a price and a grant");
    }
}

std::vector<const IAPItemData*> IAPConfig::Products() const {
    std::vector<const IAPItemData*> products;
    const auto add = [&](const auto& part) {
        for (const IAPItemData& item : part.Data) products.push_back(&item);
    };
    add(EventCashCurrency);
    add(EndlessCashCurrency);
    add(CashCurrency);
    add(TokenCurrency);
    add(Subscriptions);
    add(MultiPlansSubscription);
    add(MainOfferPacks);
    add(EventOfferPacks);
    add(BatteryPacks);
    add(TicketPacks);
    add(PostPurchaseConsumable);
    products.push_back(&PostPurchaseNonConsumable);
    products.push_back(&PiggyBankData);
    return products;
}

const IAPItemData* IAPConfig::GetDataFromId(std::string_view id) const {
    for (const IAPItemData* item : Products()) {
        if (item->Id == id) return item;
    }
    return nullptr;
}

const IAPConfig& IAPManager::Config() {
    return *Asset<IAPConfig>::Load("config/IAPConfig");
}

const std::vector<IAPCurrencyItemData>& IAPManager::CurrencyItems(IAPCurrencyItemType type) {
    static const std::vector<IAPCurrencyItemData> kNone;
    switch (type) {
        case IAPCurrencyItemType::Cash: return Config().CashCurrency.Data;
        case IAPCurrencyItemType::Token: return Config().TokenCurrency.Data;
        case IAPCurrencyItemType::EventCash: return Config().EventCashCurrency.Data;
        case IAPCurrencyItemType::EndlessCash: return Config().EndlessCashCurrency.Data;
        default: return kNone;
    }
}

std::optional<DateTime> IAPManager::GetPremiumPassTime() {
    // The sandbox keeps no subscriptions, so the player's record is the only witness.
    for (const char* record : {"premium_pass_1", "vip_pass"}) {
        const std::optional<DateTime> expiry = GameStateManager::GetTime(record);
        if (expiry > Device::UtcNow()) return expiry;
    }
    return std::nullopt;
}

std::string IAPManager::GetPremiumPassPriceText(std::string_view id) {
    for (const IAPItemData& plan : Config().MultiPlansSubscription.Data) {
        if (plan.ID().find(id) != std::string::npos) return StoreManager::PriceText(plan);
    }
    return {};
}

}  // namespace redoubt
