/*
 * Holds the store's catalogue and the lookups into it. The configuration asset lists the products
 * in parts; Products flattens most of them into one list of pointers, which both validation and
 * the search by id walk. IAPManager reads the same asset for currency packs, timed offers and plan
 * prices, and takes the pass's expiry from the player's saved state.
 */
#include "store/catalogue/iap_manager.h"

#include <algorithm>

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
           MultiPlansSubscription, TimedOffers, MainOfferPacks, EventOfferPacks, DailyReward, TutorialPack,
           BatteryPacks, TicketPacks, TimedSalePacks, AllInOneOffers, MilestoneOffers, PiggyBankData,
           PostPurchaseConsumable, PostPurchaseNonConsumable);
}

// Throws at the first product that breaks a rule, so later ones go unreported.
void IAPConfig::Validate() const {
    for (const IAPItemData* item : Products()) {
        const std::string& id = item->Id;
        // The suffixes are added to an id when it is sold, so a stored id that already had one
        // could not be told from a variant.
        if (id.empty() || RemoteConfigUtils::HasBranch(id) || RemoteConfigUtils::HasDiscount(id)) {
            throw DataError("a product needs an id without a branch or discount suffix: " + id);
        }
        if (!item->OnPurchase) throw DataError(id + " needs a grant");
        const bool paidInGame = dynamic_cast<const IAPTimedOfferItemData*>(item) != nullptr;
        // Both sides equal means an error: a daily offer with a price gives true and true, and any
        // other product priced 0 gives false and false.
        if ((item->Cents > 0) == paidInGame)
            throw DataError(id + " needs a price in money, unless it is a daily offer");
    }
}

// The pointers lead into this configuration, so they hold only while it lives and its lists are
// unchanged. A new part of the catalogue must be added here, or neither Validate nor GetDataFromId
// will see its products.
std::vector<const IAPItemData*> IAPConfig::Products() const {
    std::vector<const IAPItemData*> products;
    const auto add = [&](const auto& part) {
        // Binding by reference keeps each item's derived type, which the cast in Validate and the
        // virtual ID depend on.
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
    add(TimedSalePacks);
    for (const IAPItemData& item : TimedOffers.Pool) products.push_back(&item);
    add(BatteryPacks);
    add(AllInOneOffers);
    add(TicketPacks);
    add(MilestoneOffers);
    add(PostPurchaseConsumable);
    products.push_back(&PostPurchaseNonConsumable.data);
    products.push_back(&PiggyBankData);
    return products;
}

// Compares the plain id, so one with a discount or branch suffix finds nothing until the suffix is
// removed. The result is null for an unknown id.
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
    // Static, because the function returns a reference and a local list would be gone by then.
    static const std::vector<IAPCurrencyItemData> kNone;
    switch (type) {
        case IAPCurrencyItemType::Cash: return Config().CashCurrency.Data;
        case IAPCurrencyItemType::Token: return Config().TokenCurrency.Data;
        case IAPCurrencyItemType::EventCash: return Config().EventCashCurrency.Data;
        case IAPCurrencyItemType::EndlessCash: return Config().EndlessCashCurrency.Data;
        // AdvReward ends up here, as it has no list of packs in the catalogue.
        default: return kNone;
    }
}

std::vector<const IAPCurrencyItemData*> IAPManager::GetAllCurrencyItemData() {
    std::vector<const IAPCurrencyItemData*> packs;
    using enum IAPCurrencyItemType;
    for (const IAPCurrencyItemType type : {Cash, Token, EventCash, EndlessCash}) {
        for (const IAPCurrencyItemData& pack : CurrencyItems(type)) packs.push_back(&pack);
    }
    return packs;
}

const IAPTimedOfferItemData* IAPManager::GetTimedPackDataById(std::string_view id) {
    const auto& pool = TimedOffers().Pool;
    // The search goes through the virtual ID, so it matches the id that an offer is sold under
    // now, unlike GetDataFromId.
    const auto found = std::ranges::find(pool, id, &IAPTimedOfferItemData::ID);
    return found != pool.end() ? &*found : nullptr;
}

std::optional<DateTime> IAPManager::GetPremiumPassTime() {
    // The sandbox keeps no subscriptions, so the player's record is the only witness.
    for (const char* record : {"premium_pass_1", "vip_pass"}) {
        const std::optional<DateTime> expiry = GameStateManager::GetTime(record);
        // A missing time compares as earlier than any date, so it needs no test of its own. The
        // first record still running wins, even if the second would last longer.
        if (expiry > Device::UtcNow()) return expiry;
    }
    return std::nullopt;
}

std::string IAPManager::GetPremiumPassPriceText(std::string_view id) {
    for (const IAPItemData& plan : Config().MultiPlansSubscription.Data) {
        // A part of the id is enough, so a plan is still found when its current id carries a
        // suffix. The first match in catalogue order gives the price, and an empty id would match
        // the first plan.
        if (plan.ID().find(id) != std::string::npos) return StoreManager::PriceText(plan);
    }
    return {};
}

}  // namespace redoubt
