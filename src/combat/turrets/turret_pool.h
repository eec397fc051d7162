#pragma once

#include "base/geometry.h"
#include "base/signal.h"
#include "engine/assets/asset.h"

namespace redoubt {

class TurretCell;
struct TurretSO;

/// Lends out turrets, each from the pool that is named as its id.
struct TurretPool {
    /// The one that was last placed through a marker.
    static inline Ref<TurretCell> LastTurret;
    /// After a turret has gone back.
    static inline Signal<> RemovedTurret;

    /// Active, and still to be set up: see `TurretCell`. Empty if there is no such pool, which is logged.
    static Ref<TurretCell> GetOne(Asset<TurretSO> turret, Vec2 position);
    static void Remove(Ref<TurretCell> cell);
};

}  // namespace redoubt
