/*
 * Resets a turret's numbers, or replaces them by another set, without losing its side, target and
 * position.
 */
#include "combat/turrets/turret_data.h"

#include "base/fields.h"

namespace redoubt {

// Not a full reset: fields such as `Duration` and `ArcAngle` keep their values.
void TurretData::Init() {
    Damage = FireRate = Radius = 1;
    PenetrateDamageReduction = ExplosionRange = AoeDamage = SlowDownPercent = Influance = 1;
    InnerRadius = 0;
    TargetCount = 0;
    startAngle = 0;
    endAngle = 360;
}

void TurretData::copyFrom(const TurretData& other) {
    const TurretData own = std::exchange(*this, other);
    // From here on its own values come back over the copy; `AoeDamage` and the sector are kept as
    // well.
    IsPlayer1 = own.IsPlayer1;
    TargetIndex = own.TargetIndex;
    Target = own.Target;
    Pos = own.Pos;
    AoeDamage = own.AoeDamage;
    startAngle = own.startAngle;
    endAngle = own.endAngle;
}

void TurretData::Describe(Fields& fields) {
    FIELDS(Damage, FireRate, Radius, InnerRadius, startAngle, endAngle, TargetCount, PenetrateDamageReduction,
           StunDuration, ExplosionRange, AoeDamage, SlowDownPercent, SlowDownDuration, LifeTime, ArcAngle, Duration,
           DamagePerSec, Duration2, Influance, RocketLevel);
}

}  // namespace redoubt
