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

/// The catalogue of everything that the store sells or gives: data/config/IAPConfig.yaml.
struct IAPConfig : DataAsset {
    IAPAdvChestData AdvChestSetting;
    IAPCurrencyConfig EventCashCurrency;
    IAPCurrencyConfig EndlessCashCurrency;
    IAPCurrencyConfig CashCurrency;
    IAPCurrencyConfig TokenCurrency;
    IAPItemList<IAPSubscriptionItemData> Subscriptions;
    IAPMultiPlansSubscriptionConfig MultiPlansSubscription;
    IAPOfferpackConfig MainOfferPacks;
    IAPOfferpackConfig EventOfferPacks;
    IAPDailyRewardItemData DailyReward;
    IAPTutorialPackConfig TutorialPack;
    IAPItemList<IAPBatteryItemData> BatteryPacks;
    IAPItemList<IAPTicketItemData> TicketPacks;
    IAPCardItemData PiggyBankData;
    /// Granted when bought, although no screen offers them.
    IAPItemList<IAPBundleItemData> PostPurchaseConsumable;
    IAPCardItemData PostPurchaseNonConsumable;

    /// Everything that is sold for money, in the order of lookup.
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
    /// Empty for a kind that is not sold in packs.
    static const std::vector<IAPCurrencyItemData>& CurrencyItems(IAPCurrencyItemType type);
    static const IAPItemData* GetConfigDataFromId(std::string_view id) { return Config().GetDataFromId(id); }

    /// When the VIP pass ends; nothing unless it is owned now.
    static std::optional<DateTime> GetPremiumPassTime();
    static bool IsPremiumPassPurchased() { return GetPremiumPassTime().has_value(); }
    /// Of the first plan whose id contains the text; empty if there is none.
    static std::string GetPremiumPassPriceText(std::string_view id);
};

}  // namespace redoubt
