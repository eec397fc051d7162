#pragma once

#include "combat/turrets/turret_id.h"
#include "combat/turrets/turret_so.h"

namespace redoubt {

/// Knows the configuration of every turret.
class TurretsManager {
public:
    /// Empty for an id that has none.
    static Asset<TurretSO> GetTurret(TurretID) { return nullptr; }
};

}  // namespace redoubt
