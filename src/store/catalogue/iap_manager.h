#pragma once

#include <optional>

#include "app/utilities/reward_lists.h"
#include "base/date_time.h"
#include "store/catalogue/products.h"

namespace redoubt {

/// The chest that opens after so many rewarded advertisements.
struct IAPAdvChestData {
    /// The store shows it.
    Asset<BoolSO> IsActive;
    int videoCount = 0;
    int hoursToRecover = 0;
    std::vector<RewardWithChance> rewards;

    void Describe(Fields& fields);
};

using IAPCurrencyConfig = IAPItemList<IAPCurrencyItemData>;
using IAPSubscriptionConfig = IAPItemList<IAPSubscriptionItemData>;
using IAPBatteryPacksConfig = IAPItemList<IAPBatteryItemData>;
using IAPTicketPacksConfig = IAPItemList<IAPTicketItemData>;

/// The catalogue of everything that the store sells or gives: data/config/IAPConfig.yaml.
struct IAPConfig : DataAsset {
    IAPAdvChestData AdvChestSetting;
    IAPCurrencyConfig EventCashCurrency;
    IAPCurrencyConfig EndlessCashCurrency;
    IAPCurrencyConfig CashCurrency;
    IAPCurrencyConfig TokenCurrency;
    IAPSubscriptionConfig Subscriptions;
    IAPMultiPlansSubscriptionConfig MultiPlansSubscription;
    IAPTimedOfferPacksConfig TimedOffers;
    IAPOfferpackConfig MainOfferPacks;
    IAPOfferpackConfig EventOfferPacks;
    IAPDailyRewardItemData DailyReward;
    IAPTutorialPackConfig TutorialPack;
    IAPBatteryPacksConfig BatteryPacks;
    IAPTicketPacksConfig TicketPacks;
    IAPTimedSalePacksConfig TimedSalePacks;
    IAPAllInOneOffersConfig AllInOneOffers;
    IAPMilestoneOffersConfig MilestoneOffers;
    IAPPiggyBankConfig PiggyBankData;
    /// Granted when bought, although no screen offers them.
    IAPPostPurchaseConsumable PostPurchaseConsumable;
    IAPPostPurchaseNonConsumable PostPurchaseNonConsumable;

    /// Everything that a purchase can be found as, in the order of lookup. All are sold for money but the daily
    /// offers.
    std::vector<const IAPItemData*> Products() const;
    /// By the id without suffixes. Null if there is none.
    const IAPItemData* GetDataFromId(std::string_view id) const;

    void Describe(Fields& fields) override;
    void Validate() const override;
};

/// The game's door to the product catalogue.
class IAPManager {
public:
    static const IAPConfig& Config();
    static const IAPAdvChestData& AdvChestSetting() { return Config().AdvChestSetting; }
    static const IAPOfferpackConfig& MainOfferPacks() { return Config().MainOfferPacks; }
    static const IAPTimedOfferPacksConfig& TimedOffers() { return Config().TimedOffers; }
    static const IAPTimedSalePacksConfig& TimedSalePacks() { return Config().TimedSalePacks; }
    static const auto& SubscriptionItems() { return Config().Subscriptions.Data; }
    static const auto& BatteryItems() { return Config().BatteryPacks.Data; }
    static const auto& TicketItems() { return Config().TicketPacks.Data; }
    static const auto& AllInOneOfferItemData() { return Config().AllInOneOffers.Data; }
    static const auto& MilestoneOfferItemData() { return Config().MilestoneOffers.Data; }
    static const auto& CashCurrencyItems() { return Config().CashCurrency.Data; }
    static const auto& TokenCurrencyItems() { return Config().TokenCurrency.Data; }
    static const auto& EventCashCurrencyItems() { return Config().EventCashCurrency.Data; }
    static const auto& EndlessCashCurrencyItems() { return Config().EndlessCashCurrency.Data; }
    /// Empty for a kind that is not sold in packs.
    static const std::vector<IAPCurrencyItemData>& CurrencyItems(IAPCurrencyItemType type);
    /// Cash, then tokens, event cash and endless cash.
    static std::vector<const IAPCurrencyItemData*> GetAllCurrencyItemData();
    /// By the full id; null if the pool has no such offer.
    static const IAPTimedOfferItemData* GetTimedPackDataById(std::string_view id);
    static const IAPItemData* GetConfigDataFromId(std::string_view id) { return Config().GetDataFromId(id); }

    /// When the VIP pass ends; nothing unless it is owned now.
    static std::optional<DateTime> GetPremiumPassTime();
    static bool IsPremiumPassPurchased() { return GetPremiumPassTime().has_value(); }
    /// Of the first plan whose id contains the text; empty if there is none.
    static std::string GetPremiumPassPriceText(std::string_view id);
};

}  // namespace redoubt
