#include "modes/endless/endless_mode_so.h"


#include "modes/endless/endless_turrets_so.h"

namespace redoubt {

REGISTER_ASSET(EndlessModeSO);

void ConveyorModeHangarInfo::Describe(Fields& fields) {
    FIELDS(type);
}

void EndlessReward::Describe(Fields& fields) {
    FIELDS(cards, cash);
}

void EndlessLevel::Describe(Fields& fields) {
    FIELDS(trophyPowerPerWave, cashPowerPerWave, wave60Rewards, wave90Rewards, wave120Rewards);
}

void EndlessModeSO::Describe(Fields& fields) {
    FIELDS(levels, weaponData);
}

}  // namespace redoubt
