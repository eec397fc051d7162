#pragma once

#include "modes/conveyor/conveyor_item_data.h"
#include "records/tactical_reward.h"

namespace redoubt {

/// What a live event pays for that many hidden objects.
struct ConveyorRewardData {
    int LeprechaunCount = 0;
    std::vector<TacticalReward> reward;

    void Describe(Fields& fields);
};

/// The cards of a belt and the pace at which they come. `CardDealer` deals from it.
struct ConveyorConfig : DataAsset {
    /// Turrets of the third level run out too, so the life power may prolong them.
    bool level3Disapear = false;
    /// Timed deals fill the belt up to this.
    int Count = 0;
    int InitialCount = 0;
    /// In seconds. The conveyor mode takes both from its upgrades instead.
    int RespawnCardTimer = 0;
    int ResetButtonTimer = 0;
    /// The most cards of one timed deal.
    int BurstCount = 0;
    /// In screen units a second.
    float CardAnimationSpeed = 0;
    std::vector<ConveyorItemTurretData> Turrets;
    std::vector<ConveyorItemPowerUpData> PowerUps;
    std::vector<ConveyorItemExtraPowerUpData> ExtraPowerUps;
    /// The first cards of a level: until the belt's tutorial has been seen, and from then on.
    std::vector<ItemType> TutorialItems;
    std::vector<ItemType> PredictableItems;
    /// Not dealt at random until the player has unlocked them.
    std::vector<ItemType> lockedItems;

    /// Turrets, then power-ups, then extra powers.
    std::vector<const ConveyorItemData*> Entries() const;
    /// Null if the belt has no such card.
    const ConveyorItemData* GetItemByType(ItemType type) const;

    void Describe(Fields& fields) override;
    void Validate() const override;
};

}  // namespace redoubt
