#pragma once

#include <vector>

#include "records/item_type.h"

namespace redoubt {

struct ConveyorConfig;

/// How the belt treats this player in this level: the configuration's numbers, or the conveyor mode's upgrades.
struct BeltRules {
    float dealSeconds = 0;
    int resetSeconds = 0;
    /// Swaps before the cool-down; below 2, each swap starts it.
    int resets = 0;
    float goldenPercent = 0;
    /// Tickets drawn without replacement, in place of a wheel.
    bool usesPool = false;
    bool dealsTutorialCards = false;
    bool dealsOnlyFirstLevel = false;
    std::vector<ItemType> unlockedItems;

    static BeltRules InForce(const ConveyorConfig& config);
};

}  // namespace redoubt
