#include "modes/endless/endless_mode_so.h"

#include "combat/extra_powers/extra_power_info_so.h"
#include "modes/endless/endless_turrets_so.h"

namespace redoubt {

REGISTER_ASSET(EndlessModeSO);

void ConveyorModeHangarInfo::Describe(Fields& fields) {
    FIELDS(type, hangarInfo);
}

void EndlessReward::Describe(Fields& fields) {
    FIELDS(cards, cash);
}

void EndlessLevel::Describe(Fields& fields) {
    FIELDS(trophyPowerPerWave, cashPowerPerWave, wave60Rewards, wave90Rewards, wave120Rewards);
}

ItemType EndlessModeSO::CardOf(std::string_view extraPowerName) const {
    for (const ConveyorModeHangarInfo& item : availableHangarItems) {
        if (item.hangarInfo->Name() == extraPowerName) return item.type;
    }
    return ItemType::None;
}

void EndlessModeSO::Describe(Fields& fields) {
    FIELDS(levels, weaponData, availableHangarItems);
}

}  // namespace redoubt
