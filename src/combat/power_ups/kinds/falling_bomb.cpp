/*
 * Moves a bomb along a straight line while curves fake its height, spin and shadow, then bursts it
 * and returns it to the pool. `Release` fixes the start and the target, and each `Tick` asks the
 * subclass what share of the way is done. One kind flies for a fixed time and harms by itself; the
 * other flies at a fixed speed and only signals the hit.
 */
#include "combat/power_ups/kinds/falling_bomb.h"

#include <algorithm>

#include "app/pools/pool_manager.h"
#include "app/utilities/utilities.h"
#include "base/numbers.h"
#include "combat/bullets/harm.h"
#include "engine/render/camera.h"

namespace redoubt {

namespace {

constexpr float kLandingDistance = 0.2f;

}  // namespace

REGISTER_COMPONENT(AirStrikeBomb);
REGISTER_COMPONENT(NukeBomb);

void ShakeBoard() {
    if (const Ref<Camera> camera = Camera::Main()) camera->Shake(2, 4, 0.3f, 0.3f);
}

void FallingBomb::Describe(Fields& fields) {
    FIELDS(_sprite, _spriteShadow, _scaleCurve, _spriteOffsetCurve, _scaleShadowCurve, _rotationCurve, _explosion);
}

void FallingBomb::Release(Vec2 target, float radius) {
    // The flight starts wherever the bomb is now, so the caller must place it first.
    _startPos = Position();
    _targetPos = target;
    _radius = radius;
    _tikCounter = 0;
    Pose(0);
}

void FallingBomb::Tick() {
    Pose(Clamp01(ShareAfter(++_tikCounter)));
    // It may land before its full time: over 1 cell in 8 ticks, tick 7 leaves 0.125 cells, which
    // is near enough.
    if (glm::distance(Position(), _targetPos) <= kLandingDistance) Land();
}

void FallingBomb::Pose(float share) {
    SetPosition(Utilities::Round(glm::mix(_startPos, _targetPos, share), 3));
    _sprite->SetLocalPosition({0, _spriteOffsetCurve.Evaluate(share)});
    _sprite->SetLocalScale(_scaleCurve.Evaluate(share));
    _sprite->SetLocalRotation(_rotationCurve.Evaluate(share));
    _spriteShadow->SetLocalScale(_scaleShadowCurve.Evaluate(share));
}

void FallingBomb::Land() {
    OnLanded();
    ShakeBoard();
    _explosion.Show(Position(), _radius);
    // Goes back to the pool last, as the steps before still use its position and radius.
    PoolManager::Push(Host());
}

void AirStrikeBomb::Init(Vec2 pos, float dropDuration, float damage, float radius) {
    // At least one tick, as `ShareAfter` divides by it.
    _dropDuration = std::max(dropDuration, 1.0f);
    _damage = damage;
    Release(pos, radius);
}

void AirStrikeBomb::OnLanded() {
    Harm::Explode({.centre = Position(), .radius = _radius, .toEnemies = _damage, .toObstacles = _damage}, true);
}

void NukeBomb::Init(Vec2 pos, float speed, float radius) {
    _speed = speed;
    Release(pos, radius);
}

float NukeBomb::ShareAfter(int ticks) const {
    const float flown = Utilities::PerTick(static_cast<float>(ticks) * _speed);
    // The lower bound avoids a division by zero when the bomb is released right on its target.
    return flown / std::max(glm::distance(_startPos, _targetPos), kLandingDistance);
}

void NukeBomb::OnLanded() {
    OnHit.Emit();
    // The bomb will be reused, and an old listener would otherwise also hear its next landing.
    OnHit.DisconnectAll();
}

}  // namespace redoubt
