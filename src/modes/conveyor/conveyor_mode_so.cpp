#include "modes/conveyor/conveyor_mode_so.h"

#include "combat/extra_powers/extra_power_info_so.h"
#include "modes/conveyor/conveyor_config.h"
#include "modes/conveyor/conveyor_upgrades.h"

namespace redoubt {

REGISTER_ASSET(ConveyorModeSO);

void ConveyorModeMileStoneReward::Describe(Fields& fields) {
    FIELDS(reward, requiredXpFromPrev);
}

ItemType ConveyorModeSO::CardOf(std::string_view extraPowerName) const {
    for (const Asset<ExtraPowerInfoSO>& power : availableHangarItems) {
        if (power->Name() == extraPowerName) return power->Type;
    }
    return ItemType::None;
}

void ConveyorModeSO::Describe(Fields& fields) {
    FIELDS(config, upgrades, MileStone, availableHangarItems);
}

}  // namespace redoubt
