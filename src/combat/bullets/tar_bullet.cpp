/*
 * Carries a lump of tar to its target and then turns the same object into a puddle. `_hasBeenHit`
 * switches `Tick` from flying to slowing enemies and counting the puddle's age, and `Launch`
 * resets both, because the object is used again.
 */
#include "combat/bullets/tar_bullet.h"

#include "app/utilities/utilities.h"
#include "combat/turrets/turret_data.h"
#include "engine/animation/animator.h"
#include "level/enemies/enemy_ecs.h"

namespace redoubt {

REGISTER_COMPONENT(TarBullet);

void TarBullet::Describe(Fields& fields) {
    BaseBullet::Describe(fields);
    FIELDS(_speed, _enemyCategory, _collisionDistance, _tarEffectFadeOutTicks, _visuals, _tarEffect,
           _tarEffectAnimator);
}

void TarBullet::Launch(const TurretData& data) {
    _slowDownPercent = data.SlowDownPercent;
    _effectDurationTicks = data.SlowDownDuration;
    _lifeTime = data.LifeTime;
    _hasBeenHit = false;
    _tikCounter = 0;
    _visuals->SetActive(true);
    _tarEffect->SetActive(false);
    LeaveMuzzle(data);
}

void TarBullet::Tick() {
    if (!_hasBeenHit) return Fly();
    SlowEnemies();
    ++_tikCounter;
    // With a lifetime of 300 and a fade of 30 ticks, the puddle starts drying on tick 271 and goes
    // back on tick 301.
    if (_tikCounter > _lifeTime - _tarEffectFadeOutTicks) _tarEffectAnimator->SetFlag("Drying", true);
    if (_tikCounter > _lifeTime) BackToStack();
}

void TarBullet::Fly() {
    if (CheckNull()) return BackToStack();
    // Read once, before the hit can do away with the target, so that the step, the effect and the
    // puddle share one point.
    const Vec2 target = TargetPoint();
    if (!StepTowards(target, _speed)) return;
    _hasBeenHit = true;
    _hit.Show(target);
    HitTarget();
    _visuals->SetActive(false);
    // It is drawn where it landed first, or the next frame would carry the puddle along.
    Draw();
    _tarEffect->SetPosition(target);
    _tarEffect->SetActive(true);
}

void TarBullet::SlowEnemies() const {
    constexpr EffectId kTar(Utilities::TAR_ID);
    const Vec2 centre = Position();
    const auto isHit = [&](const EnemySpot& spot) {
        const float reach = _collisionDistance + spot.radius;
        return Utilities::LengthSquared(spot.pos - centre) <= reach * reach && Overlaps(spot.category, _enemyCategory);
    };
    // This runs on each tick of the puddle under one effect id, with the full duration given anew,
    // so the slowness outlasts the wading by that duration.
    EnemyECS::Side(isPlayer1).AffectWhere(centre, _collisionDistance, isHit, [&](EnemyVar& enemy) {
        EnemyECS::addEffect(enemy, TarEffect{_slowDownPercent}, _effectDurationTicks, kTar);
    });
}

}  // namespace redoubt
