#pragma once

#include "combat/rewards/tactical_reward.h"
#include "engine/assets/asset.h"

namespace redoubt {

struct ConveyorConfig;

struct ConveyorModeMileStoneReward {
    TacticalReward reward;
    /// The honor that it takes from the milestone before.
    int requiredXpFromPrev = 0;

    void Describe(Fields& fields);
};

/// The configuration of the conveyor mode.
struct ConveyorModeSO : DataAsset {
    Asset<ConveyorConfig> config;
    std::vector<ConveyorModeMileStoneReward> MileStone;

    void Describe(Fields& fields) override;
};

}  // namespace redoubt
