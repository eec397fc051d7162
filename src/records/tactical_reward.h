#pragma once

#include "records/item_type.h"
#include "records/power_up_type.h"

namespace redoubt {

class Fields;

NAMED_ENUM(RewardType, softCurrency, hardCurrency, softCurrencyConveyorMode, extraPowerupConveyormode, avatar, newCard,
           extraPowerup, softCurrencyEndless);

/// One prize of a leaderboard, a milestone, a chest or a referral. `GameStateManager::AddReward` grants it.
struct TacticalReward {
    RewardType rewardType = RewardType::softCurrency;
    /// The amount, or the avatar's number.
    int intParameter = 0;
    /// The card of `extraPowerupConveyormode` and `newCard`.
    ItemType extraPowerParameter = ItemType::MG;
    /// The power of `extraPowerup`.
    PowerUpType extraPowerName = PowerUpType::None;

    bool operator==(const TacticalReward&) const = default;
    void Describe(Fields& fields);
};

}  // namespace redoubt
