/*
 * Turns a shooter's shots into a cone that burns over several ticks. Shoot lights it and sets
 * `lifeTime`; Tick runs the base first, then counts down and either burns the enemies in the arc
 * or puts the cone out. A shot during the burn renews the count without lighting the cone again.
 */
#include "combat/turrets/shooter_flame.h"

#include "app/utilities/utilities.h"
#include "combat/bullets/flame_bullet.h"
#include "level/enemies/enemy_ecs.h"

namespace redoubt {
namespace {

/// It is counted down before the cone first burns.
constexpr int kConeTicks = 5;
constexpr EffectId kBurningTar{Utilities::FLAME_ID, "oil"};

}  // namespace

REGISTER_COMPONENT(ShooterFlame);

void ShooterFlame::Disable() {
    lifeTime = 0;
    if (bullet->isActive) bullet->deactive();
}

void ShooterFlame::Describe(Fields& fields) {
    Shooter::Describe(fields);
    FIELDS(bullet);
}

void ShooterFlame::OnDeactivated() {
    Disable();
    Shooter::OnDeactivated();
}

void ShooterFlame::Tick() {
    Shooter::Tick();
    // Shoot sets 5: it burns at 4, 3, 2 and 1, and goes out at 0.
    if (--lifeTime > 0) {
        BurnEnemiesInArc();
    } else {
        Disable();
    }
}

void ShooterFlame::Shoot() {
    if (!bullet->isActive) bullet->activate();
    bullet->_damage = _data.Damage;
    bullet->_duration = _data.Duration;
    lifeTime = kConeTicks;
}

void ShooterFlame::BurnEnemiesInArc() {
    const Vec2 centre = Position();
    const float reach = isBlocked ? rad : _data.Radius;
    const EffectId ownFire{Utilities::FLAME_ID, Host().Name()};
    const Utilities::Arc arc(centre, _data.ArcAngle, q);
    const auto isInArc = [&](const EnemySpot& spot) {
        // The enemy's own radius counts: with a reach of 2, one of radius 0.25 passes up to 2.25
        // away.
        const float outer = reach + spot.radius;
        if (glm::dot(spot.pos - centre, spot.pos - centre) > outer * outer || spot.isInTunnel) return false;
        return arc.Holds(spot.pos, outer * outer);
    };
    EnemyECS::Side(true).AffectWhere(centre, reach, isInArc, [&](EnemyVar& enemy) {
        EnemyECS::addEffect(enemy, FlameThrowerEffect{_data.Damage}, _data.Duration, ownFire);
        if (EnemyECS::SearchEffect<TarEffect>(enemy)) {
            EnemyECS::addEffect(enemy, FlameThrowerEffect{_data.DamagePerSec}, _data.Duration2, kBurningTar);
        }
    });
}

}  // namespace redoubt
