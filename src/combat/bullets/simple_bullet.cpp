/*
 * Moves a shot towards its target tick by tick and, on arrival, deals the direct hit, then the
 * burst, and then returns the shot. The shockwave kind changes only what is read at launch and
 * what the burst does.
 */
#include "combat/bullets/simple_bullet.h"

#include "combat/bullets/harm.h"
#include "combat/turrets/turret_data.h"

namespace redoubt {

REGISTER_COMPONENT(SimpleBullet);
REGISTER_COMPONENT(ShockwaveBullet);

void SimpleBullet::Describe(Fields& fields) {
    BaseBullet::Describe(fields);
    FIELDS(Speed);
}

void SimpleBullet::Tick() {
    if (CheckNull()) return BackToStack();
    if (!StepTowards(TargetPoint(), Speed)) return;
    HitTarget();
    Burst();
    BackToStack();
}

void ShockwaveBullet::Launch(const TurretData& data) {
    _aoe = data.ExplosionRange;
    _aoeDamage = data.AoeDamage;
    SimpleBullet::Launch(data);
}

void ShockwaveBullet::Burst() {
    _hit.Show(_pos, _aoe);
    // Enemies take the separate blast damage, obstacles the shot's own `_damage`.
    Harm::Explode({.centre = Position(), .radius = _aoe, .toEnemies = _aoeDamage, .toObstacles = _damage}, isPlayer1);
}

}  // namespace redoubt
