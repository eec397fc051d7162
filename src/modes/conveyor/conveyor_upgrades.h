#pragma once

#include <vector>

#include "base/named_enum.h"
#include "engine/assets/asset.h"
#include "records/inflatable_int.h"

namespace redoubt {

/// The lasting improvements of the conveyor mode's belt. Saves hold a position for each, in this order.
NAMED_ENUM(BeltTrack, timer, addedGoldenCardPercent, refreshColdown, refreshCount);

struct ParameterAndPrice {
    float parameter = 0;
    /// Of the step that leads here.
    InflatableInt price;

    void Describe(Fields& fields);
};

/// Each track begins with its value before any purchase.
struct ConveyorUpgrades : DataAsset {
    /// Seconds between deals.
    std::vector<ParameterAndPrice> timer;
    /// What each golden card gains, in percent of all weights.
    std::vector<ParameterAndPrice> addedGoldenCardPercent;
    /// Seconds until cards can be swapped again, and the swaps until then.
    std::vector<ParameterAndPrice> refreshColdown;
    std::vector<ParameterAndPrice> refreshCount;

    const std::vector<ParameterAndPrice>& getConveyorUpgradeByIndex(BeltTrack track) const;
    /// The value that the player has reached.
    float Current(BeltTrack track) const;
    /// Null at the top of the track.
    const ParameterAndPrice* Next(BeltTrack track) const;

    void Describe(Fields& fields) override;

private:
    int PositionOn(BeltTrack track) const;
};

}  // namespace redoubt
