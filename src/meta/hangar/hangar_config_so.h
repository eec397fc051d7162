#pragma once

#include "meta/hangar/hangar_step.h"

namespace redoubt {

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

    /// All that it sells: for the turrets, then for the power-ups.
    std::vector<HangarStep> Steps() const;

    void Describe(Fields& fields) override;
    void Validate() const override;
};

}  // namespace redoubt
