/*
 * Flies a drop in ticks and draws it in frames. Tick moves _pos until it is near the target, calls
 * Land, and from then on counts ticks until the host goes back to the pool. FrameUpdate only reads
 * that state. Init resets it all, as a pooled drop is used again.
 */
#include "level/enemies/drops/air_ship_drop.h"

#include "app/pools/pool_manager.h"
#include "app/utilities/utilities.h"
#include "base/numbers.h"
#include "level/enemies/abilities/ability_data.h"

namespace redoubt {
namespace {

constexpr float kLandingDistance = 0.2f;

}  // namespace

void AirShipDrop::Describe(Fields& fields) {
    FIELDS(_visualsTransform, _sprite, _spriteShadow, _scaleCurve, _scaleShadowCurve, _rotationCurve,
           _spriteOffsetCurve, _despawnDelayInTicks);
}

bool AirShipDrop::Init(Vec2 positionStart, Vec2 targetPosition, const AirShipAbilityDataSO& data, const EnemyVar&) {
    _pos = positionStart;
    _targetPos = targetPosition;
    _speed = data.speed;
    _totalDistance = glm::distance(_pos, _targetPos);
    _travelDistance = 0;
    _hasHitTarget = false;
    _tikCounter = 0;
    _visualsTransform->SetActive(true);
    _spriteShadow->SetActive(true);
    FrameUpdate();
    return true;
}

void AirShipDrop::Tick() {
    if (!_hasHitTarget) return Fly();
    TickLanded(++_tikCounter);
    // With a delay of 10 it goes back in the 11th tick after the landing tick.
    if (_tikCounter > _despawnDelayInTicks) PoolManager::Push(Host());
}

void AirShipDrop::Fly() {
    const float left = glm::distance(_pos, _targetPos);
    // Capped at the distance left, so a fast drop cannot overshoot. At distance 0 the next line is
    // skipped, as it would divide by zero.
    const float step = std::min(left, Utilities::PerTick(_speed));
    if (left > 0) _pos = Utilities::Round(glm::mix(_pos, _targetPos, step / left), 3);
    _travelDistance += step;
    if (glm::distance(_pos, _targetPos) > kLandingDistance) return;

    _hasHitTarget = true;
    _spriteShadow->SetActive(false);
    Land();
}

void AirShipDrop::FrameUpdate() {
    SetPosition(_pos);
    // The flight ends kLandingDistance short of the target, so the curves must be complete there:
    // of 5.2 cells, 2.5 flown make 2.5 / 5 = 0.5. A start within that distance counts as fully
    // flown.
    const float way = _totalDistance - kLandingDistance;
    const float flown = way > 0 ? Clamp01(_travelDistance / way) : 1;
    _visualsTransform->SetLocalScale(_scaleCurve.Evaluate(flown));
    _sprite->SetLocalRotation(_rotationCurve.Evaluate(flown));
    _spriteShadow->SetLocalRotation(_sprite->LocalRotation());
    _spriteShadow->SetLocalScale(_scaleShadowCurve.Evaluate(flown));
    _spriteShadow->SetLocalPosition({0, -_spriteOffsetCurve.Evaluate(flown)});
}

}  // namespace redoubt
