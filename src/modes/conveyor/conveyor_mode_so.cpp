#include "modes/conveyor/conveyor_mode_so.h"

#include "modes/conveyor/conveyor_config.h"

namespace redoubt {

REGISTER_ASSET(ConveyorModeSO);

void ConveyorModeMileStoneReward::Describe(Fields& fields) {
    FIELDS(reward, requiredXpFromPrev);
}

void ConveyorModeSO::Describe(Fields& fields) {
    FIELDS(config, MileStone);
}

}  // namespace redoubt
