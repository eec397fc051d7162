/*
 * Names the members that make up a snapshot and its turrets for `Fields`; a new member must be
 * listed here too.
 */
#include "level/save_wave/wave_state.h"

#include "base/fields.h"

namespace redoubt {

void CreatedTurretInfo::Describe(Fields& fields) {
    FIELDS(CellName, TemplateName, TurretName);
}

void WaveState::Describe(Fields& fields) {
    FIELDS(Money, WaveIndex, Health, RemovedObstacle, ObstacleHealth, CreatedTurret, TurretUpgrade, Powerups,
           PowerupRechargeCount, AddTowerUsedCount);
}

}  // namespace redoubt
