#pragma once

#include "combat/rewards/item_type.h"
#include "engine/assets/asset.h"
#include "engine/render/picture.h"
#include "engine/text/translations.h"
#include "state/economy/inflatable_int.h"
#include "store/catalogue/price_type.h"

namespace redoubt {

/// One kind of extra power. The player's stock is kept under its name.
struct ExtraPowerInfoSO : DataAsset {
    /// The card that stands for it, if there is one.
    ItemType Type = ItemType::None;
    TextKey Title;
    TextKey Desc;
    Picture SmallSprite;
    InflatableInt Price;
    redoubt::PriceType PriceType = redoubt::PriceType::Money;

    void Describe(Fields& fields) override;
};

/// The catalogue, data/config/ExtraPowers.yaml.
struct ExtraPowerInfoListSO : DataAsset {
    std::vector<Asset<ExtraPowerInfoSO>> ExtraPowers;

    void Describe(Fields& fields) override;
};

}  // namespace redoubt
