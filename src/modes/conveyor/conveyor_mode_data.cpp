/*
 * Lists the conveyor record's own fields after those of its `Season` base.
 */
#include "modes/conveyor/conveyor_mode_data.h"

namespace redoubt {

void ConveyorModeData::Describe(Fields& fields) {
    Season::Describe(fields);
    FIELDS(isFirstTime, cards, conveyorUpgrades, honor, gainedMilestonesIndices, unlockedItems);
}

}  // namespace redoubt
