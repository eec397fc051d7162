/*
 * Finds a turret's pool by the name of its id, and on removal returns the cell before it tells the
 * listeners.
 */
#include "combat/turrets/turret_pool.h"

#include "app/pools/pool_object_manager.h"
#include "combat/turrets/turret_cell.h"
#include "combat/turrets/turret_so.h"

namespace redoubt {

Ref<TurretCell> TurretPool::GetOne(Asset<TurretSO> turret, Vec2 position) {
    return PoolObjectManager::GetObject<TurretCell>(NameOf(turret->ID), position);
}

void TurretPool::Remove(Ref<TurretCell> cell) {
    cell->BackToPool();
    RemovedTurret.Emit();
}

}  // namespace redoubt
