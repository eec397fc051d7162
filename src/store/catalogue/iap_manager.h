#pragma once

#include "app/utilities/reward_lists.h"
#include "app/utilities/value_holders.h"
#include "engine/assets/asset.h"
#include "store/offers/active_offer_pack.h"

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

/// Something that the store sells.
struct IAPItemData {
    std::string ID;
};

struct IAPOfferPackItemData : IAPItemData {
    OfferPackType Type = OfferPackType::Starter;
    bool OneTimePurchase = false;

    void Describe(Fields& fields);
};

struct IAPOfferpackConfig {
    std::vector<IAPOfferPackItemData> Data;

    /// Null if there is no such pack.
    const IAPOfferPackItemData* GetDataFromType(OfferPackType type) const;
    void Describe(Fields& fields);
};

/// The catalogue of everything that the store sells or gives.
struct IAPConfig : DataAsset {
    IAPAdvChestData AdvChestSetting;
    IAPOfferpackConfig MainOfferPacks;

    void Describe(Fields& fields) override;
};

/// The game's door to the product catalogue.
class IAPManager {
public:
    static const IAPAdvChestData& AdvChestSetting();
    static const IAPOfferpackConfig& MainOfferPacks();
    static bool IsPremiumPassPurchased();
};

}  // namespace redoubt
