#pragma once

#include "engine/assets/asset.h"

namespace redoubt {

struct BatteryConfigSO : DataAsset {
    /// data/config/BatteryConfig.yaml
    static const BatteryConfigSO& Get();

    /// The plays in a full battery.
    int Segments = 0;
    float FullCharge = 0;
    /// In seconds, from empty.
    int TimeToFullyCharge = 0;
    /// The tokens for one segment.
    int EnergyPrice = 0;
    /// The seconds between two refills by advertisement.
    int EnergyAdInterval = 0;

    float SegmentCharge() const { return FullCharge / static_cast<float>(Segments); }

    void Describe(Fields& fields) override;
    void Validate() const override;
};

}  // namespace redoubt
