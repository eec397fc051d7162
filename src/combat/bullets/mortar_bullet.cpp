/*
 * Flies a shell to a point fixed at its launch, blows it up there and keeps it a while longer for
 * the lingering particles. Ticks move the shell and add up its way, while frames turn the share
 * covered into bulge, turn, size and animation speed. `_hasHitTarget` divides the two phases: once
 * it is set, ticks only count towards the return.
 */
#include "combat/bullets/mortar_bullet.h"

#include "app/utilities/utilities.h"
#include "combat/bullets/harm.h"
#include "combat/turrets/turret_data.h"
#include "engine/animation/animator.h"
#include "engine/render/particles.h"

namespace redoubt {

REGISTER_COMPONENT(MortarBullet);

void MortarBullet::Describe(Fields& fields) {
    BaseBullet::Describe(fields);
    FIELDS(_speed, _flight, _visualsTransform, _3dTransform, _animaor, _scaleCurve, _deflectionCurve,
           _animationSpeedCurve, _3dRotationCurve, _explosionParticle, _despawnDelayInTicks);
}

void MortarBullet::Launch(const TurretData& data) {
    _hasHitTarget = false;
    _explosionRange = data.ExplosionRange;
    LeaveMuzzle(data);
    _startPos = _pos;
    // Without a target the shell aims at its own position. The total distance is then zero, which
    // `FrameUpdate` has to keep out of its division.
    _targetPos = CheckTarget() ? TargetPoint() : _pos;
    _travelDistance = 0;
    _totalDistance = glm::distance(_startPos, _targetPos);
    _initScale = Host().LocalScale();
    _flight->SetActive(true);
    _explosionParticle->SetActive(false);
}

void MortarBullet::Tick() {
    if (_hasHitTarget) {
        // With a delay of 60 the shell goes back on the 61st tick after the blast.
        if (++_tikCounter > _despawnDelayInTicks) BackToStack();
        return;
    }
    _travelDistance += Utilities::PerTick(_speed);
    if (StepTowards(_targetPos, _speed)) Explode();
}

void MortarBullet::FrameUpdate() {
    Draw();
    if (_hasHitTarget) return;
    const float t = _totalDistance > 0 ? _travelDistance / _totalDistance : 0;
    // The arc bulges towards the top of the screen, whichever way the shell flies.
    const float up = Heading(_dir).x;
    // `up` is 1 for a shell flying right, -1 for one flying left and 0 for one flying straight up
    // or down, which therefore shows neither bulge nor turn.
    _visualsTransform->SetLocalPosition({0, up * GetDeflectionAtTime(t)});
    _3dTransform->SetLocalRotation(up * Get3dRotationAtTime(t));
    Host().SetLocalScale(_initScale * GetScaleAtTime(t));
    _animaor->SetSpeed(GetAnimationSpeedAtTime(t));
}

float MortarBullet::InFlight(const Curve& curve, float t, float otherwise) {
    return t > 0 && t <= 1 ? curve.Evaluate(t) : otherwise;
}

void MortarBullet::Explode() {
    _hasHitTarget = true;
    _tikCounter = 0;
    _flight->SetActive(false);
    Host().SetLocalScale(_initScale);
    _hit.Show(_pos, _explosionRange);
    _explosionParticle->Host().SetLocalScale(_explosionRange);
    _explosionParticle->SetActive(true);
    Harm::Explode({.centre = Position(), .radius = _explosionRange, .toEnemies = _damage, .toObstacles = _damage},
                  isPlayer1);
}

void MortarBullet::BackToStack() {
    _visualsTransform->SetLocalPosition({});
    // `Launch` takes the host's scale as the one to start from, so a shell recalled in mid-flight
    // must not keep the scale of that moment.
    Host().SetLocalScale(_initScale);
    BaseBullet::BackToStack();
}

}  // namespace redoubt
