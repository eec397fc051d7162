#pragma once

#include "combat/rewards/tactical_reward.h"
#include "engine/assets/asset.h"

namespace redoubt {

struct ConveyorConfig;
struct ConveyorUpgrades;
struct ExtraPowerInfoSO;

struct ConveyorModeMileStoneReward {
    TacticalReward reward;
    /// The honor that it takes from the milestone before.
    int requiredXpFromPrev = 0;

    void Describe(Fields& fields);
};

/// The configuration of the conveyor mode.
struct ConveyorModeSO : DataAsset {
    Asset<ConveyorConfig> config;
    Asset<ConveyorUpgrades> upgrades;
    std::vector<ConveyorModeMileStoneReward> MileStone;
    /// The extra powers that its hangar sells, as cards.
    std::vector<Asset<ExtraPowerInfoSO>> availableHangarItems;

    /// `None` for a power that it does not sell.
    ItemType CardOf(std::string_view extraPowerName) const;

    void Describe(Fields& fields) override;
};

}  // namespace redoubt
