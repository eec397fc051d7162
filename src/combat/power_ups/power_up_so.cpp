/*
 * Registers the power-up tuning record as an asset type and lists its described fields.
 */
#include "combat/power_ups/power_up_so.h"

#include "combat/markers/normal_power_pointer.h"

namespace redoubt {

REGISTER_ASSET(PowerUpSO);

void PowerUpSO::Describe(Fields& fields) {
    FIELDS(Type, ID, NormalPowerPointer, ActivateTime, SmallImage, BtnImage, UpgradesInfoList, pointerType);
}

}  // namespace redoubt
