#pragma once

#include <vector>

#include "combat/upgrades/upgrades_info.h"
#include "engine/assets/asset.h"
#include "engine/assets/template.h"
#include "engine/render/picture.h"
#include "engine/text/translations.h"
#include "records/inflatable_int.h"
#include "records/item_type.h"
#include "store/catalogue/price_type.h"

namespace redoubt {

class ExtraPowerBase;
class ExtraPowerPointer;
class TurretPointer;

/// One kind of extra power. The player's stock is kept under its name.
struct ExtraPowerInfoSO : DataAsset {
    ItemType Type = ItemType::None;
    TextKey Title;
    TextKey Desc;
    /// Made anew for each use.
    redoubt::Template<ExtraPowerBase> Template;
    /// On the bar and the timers; on a plate in the hangar; on a badge when it is won.
    Picture SmallSprite, SmallSpriteBg, SmallSpriteBgfull;
    InflatableInt Price;
    redoubt::PriceType PriceType = redoubt::PriceType::Money;
    /// The stock that a player starts with.
    int DefaultCount = 0;
    UpgradesInfo::UpgradeInfo AbilityInfo;
    /// Its button can't be used while its effect lasts.
    bool IsDisposable = false;

    float Number(UpgradeKey key, float ifAbsent = 0) const;
    /// A number of seconds, in whole ticks.
    int Ticks(UpgradeKey key) const;

    void Describe(Fields& fields) override;
};

/// The catalogue, data/config/ExtraPowers.yaml.
struct ExtraPowerInfoListSO : DataAsset {
    /// In the order of the bar.
    std::vector<Asset<ExtraPowerInfoSO>> ExtraPowers;
    /// For the road; for obstacles, blocks and most turrets; for the turrets that can be upgraded or prolonged.
    Template<redoubt::ExtraPowerPointer> ExtraPowerPointer, HammerExtraPowerPointer, UpgradeExtraPowerPointer;
    Template<redoubt::TurretPointer> TurretPointer;

    void Describe(Fields& fields) override;
};

}  // namespace redoubt
