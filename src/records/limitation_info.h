#pragma once

#include "base/fields.h"
#include "records/turret_id.h"

namespace redoubt {

/// What a level allows of one turret.
struct LimitationInfo {
    redoubt::TurretID TurretID{};
    /// The highest upgrade.
    int Upgrade = 0;
    /// How many may be built.
    int Count = 0;
    std::vector<int> MinimumUpgrade{0, 0, 0};

    void Describe(Fields& fields) { FIELDS(TurretID, Upgrade, Count, MinimumUpgrade); }
};

}  // namespace redoubt
