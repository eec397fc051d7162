/*
 * Runs enemies that are scene objects. EnemyMovement advances its own _pos in ticks and shows it
 * in frames, while Enemy adds up the distance its shown position covers. Damage and the end of the
 * path both lead to Enemy::Die, which deactivates the object.
 */
#include "level/enemies/enemy.h"

#include "app/pools/pool_manager.h"
#include "app/utilities/utilities.h"
#include "base/numbers.h"
#include "level/board/waypoint.h"
#include "level/damage/base_damageable.h"
#include "level/enemies/views/death_particle.h"
#include "level/match/level_manager.h"

namespace redoubt {
namespace {

constexpr float kArrival = 0.05f;

}  // namespace

class EnemyDamageable : public BaseDamageable {
    void Destroy() override { Get<Enemy>()->Die(false); }
};

REGISTER_COMPONENT(Enemy);
REGISTER_COMPONENT(EnemyMovement);
REGISTER_COMPONENT(EnemyDamageable);

void Enemy::Describe(Fields& fields) {
    FIELDS(DeathParticle);
}

void Enemy::OnActivated() {
    FrameDependent::OnActivated();
    // Keeps a jump made while it was inactive out of Priority.
    lastPos = Position();
    EnemyList::enemies.push_back(this);
}

void Enemy::OnDeactivated() {
    FrameDependent::OnDeactivated();
    Priority = 0;
    std::erase(EnemyList::enemies, Ref<Enemy>(this));
}

void Enemy::Tick() {
    Priority += glm::distance(std::exchange(lastPos, Position()), Position());
}

void Enemy::Die(bool reachedEnd) {
    // Sent for an escape as well as a kill, before the deactivation.
    OnEnemyDeath.Emit();
    if (!reachedEnd) PoolManager::Pop(DeathParticle)->Play(Position(), Host().Rotation(), SortingLayer("Enemy"));
    SetActive(false);
}

void EnemyMovement::Describe(Fields& fields) {
    FIELDS(MoveSpeed);
}

// The path needs at least two points, since it heads for point 1 at once.
void EnemyMovement::Init(Ref<Waypoint> path) {
    _path = path;
    _pos = path->GetPoint(0);
    SetPosition(_pos);
    HeadFor(1);
}

void EnemyMovement::HeadFor(int point) {
    _currentPoint = point;
    _target = _path->GetPoint(point);
    Host().SetRotation(AngleOf(_target - _path->GetPoint(point - 1)));
}

void EnemyMovement::Tick() {
    if (!_path) return;
    const float distance = glm::distance(_pos, _target);
    // MoveSpeed 2 with _slowDownPercent 0.25 gives 1.5 cells per second. The check avoids a
    // division by zero on the point itself.
    if (distance > 0) _pos += (_target - _pos) / distance * Utilities::PerTick(MoveSpeed * (1 - _slowDownPercent));
    // Uses the distance from before this tick's step, so an arrival is noticed one tick later.
    if (distance >= kArrival) return;
    if (IsIndexOf(_path->Points, _currentPoint + 1)) return HeadFor(_currentPoint + 1);
    LevelManager::Instance->HealthLose();
    Get<Enemy>()->Die(true);
}

void EnemyMovement::FrameUpdate() {
    if (_path) SetPosition(_pos);
}

}  // namespace redoubt
