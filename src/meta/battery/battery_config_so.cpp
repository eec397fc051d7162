/*
 * Loads the battery's settings and refuses values that the charge could not be worked out with.
 */
#include "meta/battery/battery_config_so.h"

namespace redoubt {

REGISTER_ASSET(BatteryConfigSO);

const BatteryConfigSO& BatteryConfigSO::Get() {
    return *Asset<BatteryConfigSO>::Load("config/BatteryConfig");
}

void BatteryConfigSO::Describe(Fields& fields) {
    FIELDS(Segments, FullCharge, TimeToFullyCharge, EnergyPrice, EnergyAdInterval);
}

void BatteryConfigSO::Validate() const {
    // These three serve as divisors in SegmentCharge and in BatterySystem::UpdateTimer.
    if (Segments <= 0 || FullCharge <= 0 || TimeToFullyCharge <= 0) {
        throw DataError("Segments, FullCharge and TimeToFullyCharge must be above 0");
    }
}

}  // namespace redoubt
