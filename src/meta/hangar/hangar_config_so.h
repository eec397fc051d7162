#pragma once

#include "engine/assets/asset.h"

namespace redoubt {

/// A turret or power-up of a hangar. The asset's name is its key in the player's record.
struct HangarItemSO : DataAsset {};

struct EachHangarItem {
    Asset<HangarItemSO> Config;
    /// What a new record owns. A turret has an entry for each root upgrade, holding the sub-upgrades under it; of a
    /// power-up's list only the length counts, as its level.
    std::vector<int> UpgradeDefault;

    void Describe(Fields& fields);
};

/// What the hangar of one season or mode offers, in the order of its screen.
struct HangarConfigSO : DataAsset {
    std::vector<EachHangarItem> Turrets;
    std::vector<EachHangarItem> PowerUps;

    void Describe(Fields& fields) override;
    void Validate() const override;
};

}  // namespace redoubt
