#pragma once

#include "engine/animation/curve.h"
#include "engine/assets/asset.h"
#include "records/tactical_reward.h"

namespace redoubt {

struct ConveyorConfig;
struct ConveyorRandomSO;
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
    /// From the easiest, spread evenly over the difficulties 0 to 1.
    std::vector<Asset<ConveyorRandomSO>> generation;
    /// The difficulty by the share of the milestone track that the player's honor covers.
    Curve dificulty;
    /// The extra powers that its hangar sells, as cards.
    std::vector<Asset<ExtraPowerInfoSO>> availableHangarItems;
    /// For one, two and three stars.
    std::vector<int> honorGain;
    int honorGainLose = 0;
    std::vector<ConveyorModeMileStoneReward> MileStone;

    /// The settings of a play at that honor: a blend of the two steps around its difficulty.
    ConveyorRandomSO getConfig(int honor) const;
    /// `None` for a power that it does not sell.
    ItemType CardOf(std::string_view extraPowerName) const;

    void Describe(Fields& fields) override;
    void Validate() const override;
};

}  // namespace redoubt
