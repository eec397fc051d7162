#pragma once

#include "modes/conveyor/mode_cards.h"
#include "state/record/season.h"

namespace redoubt {

/// The player's saved progress in the conveyor mode.
struct ConveyorModeData : Season {
    bool isFirstTime = true;
    std::vector<ModeCards> cards;
    /// The position on each of the belt's upgrade tracks.
    std::vector<int> conveyorUpgrades{0, 0, 0, 0};
    int honor = 0;
    /// In the order of claiming.
    std::vector<int> gainedMilestonesIndices;
    /// The cards that random deals may bring.
    std::vector<ItemType> unlockedItems;

    void Describe(Fields& fields);
};

}  // namespace redoubt
