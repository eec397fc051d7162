#pragma once

#include "engine/assets/asset.h"
#include "engine/render/picture.h"
#include "engine/text/translations.h"
#include "records/inflatable_int.h"
#include "store/catalogue/price_type.h"

namespace redoubt {

struct PowerUpSO;
struct TurretSO;

/// A turret or power-up of a hangar, with all that can be bought for it. It bears the name of its turret or power-up,
/// which is its key in the player's record.
struct HangarItemSO : DataAsset {
    struct BaseInfo {
        Picture Image;
        TextKey Title;
        TextKey Description;

        void Describe(Fields& fields);
    };

    /// One thing to buy.
    struct SubUpgrade : BaseInfo {
        redoubt::PriceType PriceType = redoubt::PriceType::Money;
        InflatableInt Price;
        int UnlockLevel = 0;

        /// The level of the season, from 1, that the player must have come to. Events and duels lock nothing.
        int GetUnlockLevel() const;

        // What is priced in tokens can also be ordered for money, and then takes its time to arrive.

        /// The tokens that cut the whole wait short.
        int BulletToDeliver() const;
        int DeliverySoftCurrency() const { return (Price - BulletToDeliver()) * 10; }
        /// In minutes.
        int DeliveryTime() const { return Price * 2; }

        void Describe(Fields& fields);
    };

    /// One level of a turret, with the improvements that are bought for it in turn; or one level of a power-up.
    struct RootUpgrade : SubUpgrade {
        std::vector<SubUpgrade> SubUpgrades;

        void Describe(Fields& fields);
    };

    /// The turret or the power-up itself.
    Asset<DataAsset> Turret;
    BaseInfo Info;
    /// In the order of purchase.
    std::vector<RootUpgrade> Upgrades;

    /// One of these two is empty.
    Asset<redoubt::TurretSO> TurretSO() const;
    Asset<redoubt::PowerUpSO> PowerUpSO() const;

    void Describe(Fields& fields) override;
    void Validate() const override;
};

}  // namespace redoubt
