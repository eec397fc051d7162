/*
 * Holds what the kinds of bullet share: launch, flight, target and harm. An `Init` stores the
 * target and calls `Start`, which sets the common state and then hands over to the kind's
 * `Launch`. `isTargetEnemy` decides which of `_targetIndex` and `_target` is read from then on.
 * Deactivation takes the bullet out of its lists and drops its target.
 */
#include "combat/bullets/base_bullet.h"

#include "app/utilities/utilities.h"
#include "base/numbers.h"
#include "combat/bullets/fixed_pool_manager.h"
#include "combat/bullets/harm.h"
#include "combat/turrets/turret_data.h"
#include "engine/render/sprite.h"
#include "engine/render/trail.h"
#include "level/board/targetable.h"
#include "level/clock/tickmanager.h"
#include "level/enemies/enemy_ecs.h"

namespace redoubt {

namespace {

constexpr int kPositionDecimals = 3;
/// A shot must fly less than twice this in a tick, or it may step to and fro over its target for ever.
constexpr float kArrivalDistance = 0.2f;
// Below this length a vector counts as zero, which also keeps `Heading` from dividing by zero.
constexpr float kShortestHeading = 0.00001f;

}  // namespace

void BaseBullet::Describe(Fields& fields) {
    FIELDS(type, _trail, _hit, mySpriteRenderer, rocketSprites);
}

void BaseBullet::InitEnemy(const TurretData& data) {
    baseBullets.emplace_back(this);
    isTargetEnemy = true;
    _targetIndex = data.TargetIndex;
    _fixedTargetIndex = _targetIndex ? _targetIndex->fixedIndex : 0;
    // A pooled bullet may have flown at an obstacle before, so the other kind of target is
    // cleared.
    _target = nullptr;
    Start(data);
}

void BaseBullet::InitObstacle(const TurretData& data) {
    if (IsAlwaysListed()) baseBullets.emplace_back(this);
    isTargetEnemy = false;
    _targetIndex = nullptr;
    _target = data.Target;
    Start(data);
}

void BaseBullet::Start(const TurretData& data) {
    isPlayer1 = data.IsPlayer1;
    _damage = data.Damage;
    creationTick = Tickmanager::frame;
    // Set before `Launch`, so that a bullet placed there is already drawn along its heading.
    _dir = CheckTarget() ? TargetPoint() - data.Pos : Vec2();
    SetRocket(data.RocketLevel);
    Launch(data);
}

void BaseBullet::SetRocket(int level) {
    if (!mySpriteRenderer || rocketSprites.empty()) return;
    // A level beyond the pictures takes the last: with three of them, level 5 shows index 2.
    mySpriteRenderer->SetPicture(rocketSprites[std::clamp(level, 0, SizeOf(rocketSprites) - 1)]);
}

void BaseBullet::BackToStack() {
    FixedPoolManager::remove(Host(), type);
}

void BaseBullet::AllBackToStack(const List& bullets) {
    // Walks a copy, since each bullet that is deactivated erases itself from the lists.
    for (const Ref<BaseBullet>& bullet : List(bullets)) bullet->BackToStack();
}

void BaseBullet::OnActivated() {
    FrameDependent::OnActivated();
    if (_kindList != nullptr) _kindList->emplace_back(this);
}

// Destruction and the end of the scene come this way too, so no list keeps a bullet that is gone.
void BaseBullet::OnDeactivated() {
    FrameDependent::OnDeactivated();
    const Ref<BaseBullet> self = this;
    std::erase(baseBullets, self);
    if (_kindList != nullptr) std::erase(*_kindList, self);
    DropTarget();
}

void BaseBullet::PlaceAt(Vec2 position) {
    // Both are set, so that the last step does not reach back to an earlier flight.
    _pos = _lastPos = position;
    Draw();
    if (_trail) _trail->Clear();
}

void BaseBullet::LeaveMuzzle(const TurretData& data) {
    PlaceAt(Utilities::Round(data.Pos, kPositionDecimals));
}

void BaseBullet::Draw() {
    SetPosition(_pos);
    Host().SetLocalRotation(AngleOf(_dir));
}

bool BaseBullet::CheckTarget() const {
    return isTargetEnemy ? _targetIndex != nullptr : _target && _target->IsActive();
}

// Only to be called while `CheckTarget` holds, since it dereferences the target.
Vec2 BaseBullet::TargetPoint() const {
    return isTargetEnemy ? _targetIndex->pos : _target->Center();
}

void BaseBullet::DropTarget() {
    _targetIndex = nullptr;
    _target = nullptr;
}

// The heading is taken anew on each call, so the flight bends after a moving target. Arrival is
// judged by the distance after the step, and the position is not snapped to the point.
bool BaseBullet::StepTowards(Vec2 point, float speed) {
    _dir = Heading(point - _pos);
    _lastPos = _pos;
    _pos = Utilities::Round(_pos + Utilities::PerTick(_dir * speed), kPositionDecimals);
    return glm::distance(point, _pos) <= kArrivalDistance;
}

// Like `TargetPoint`, it needs a target that is still there.
void BaseBullet::HitTarget() const {
    if (isTargetEnemy) {
        EnemyECS::TakeDamage(*_targetIndex, _damage);
    } else {
        Harm::Strike(_target->SceneObject(), _damage, isPlayer1);
    }
}

bool BaseBullet::IsMatchOver() {
    return !Tickmanager::ingame;
}

Vec2 BaseBullet::Heading(Vec2 vector) {
    const float length = glm::length(vector);
    return length > kShortestHeading ? vector / length : Vec2();
}

}  // namespace redoubt
