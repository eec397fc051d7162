/*
 * Aims a turret at a target and fires at it. Each active Tick first turns the head towards the
 * current target, then looks for a new one, then counts down the reload and shoots once the head
 * is aligned. The target sits in _data, either as an enemy entry in TargetIndex or as an obstacle
 * or carrier in Target. Boosts from several sources are kept as separate factors, and a change to
 * them is passed on through ReachChanged.
 */
#include "combat/turrets/shooter.h"

#include "app/game/game_manager.h"
#include "app/utilities/utilities.h"
#include "combat/bullets/base_bullet.h"
#include "combat/bullets/fixed_pool_manager.h"
#include "combat/turrets/shot_presentation.h"
#include "combat/turrets/turret_cell.h"
#include "combat/upgrades/base_turret_upgrade.h"
#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "level/board/empty_cell.h"
#include "level/board/obstacle_cell.h"
#include "level/carriers/personnel_carrier.h"
#include "level/emoji/emoji_states.h"
#include "level/enemies/enemy_ecs.h"
#include "level/markers/obstacle_pointer.h"
#include "level/match/opponent.h"

namespace redoubt {
namespace {

constexpr float kDegreesPerSecond = 470;
/// Keeps a head that is exactly at the edge of its firing cone inside it.
constexpr float kAlignmentTolerance = 1e-6f;
constexpr float kEffectorScale = 0.6f;

}  // namespace

REGISTER_COMPONENT(Shooter);

// Aims at an obstacle that the player chose, if it is in reach. Success switches the automatic
// search off, so enemies don't take the target's place until DropTarget switches it on again. Out
// of reach, the turret goes back to searching.
bool Shooter::DestroyObstacle(Ref<ObstacleCell> cell) {
    if (BulletType == BulletType::Tesla || BulletType == BulletType::Tar) return false;
    const float distance = glm::distance(Position(), cell->Center()) - kHalfCell;
    _isActiveFinding = distance > Reach() || distance < _data.InnerRadius;
    if (_isActiveFinding) {
        _data.Target = nullptr;
        return false;
    }
    _data.Target = cell;
    _data.TargetIndex = nullptr;
    return true;
}

void Shooter::DontDestroyObstacle() {
    // A target that the search found itself is left alone.
    if (!_isActiveFinding) DropTarget();
}

void Shooter::ActiveExoergic(float fireRate, float damage) {
    _fireRateExoergic = fireRate;
    _damageExoergic = damage;
    SetActiveExoergicAnim(true);
    ReachChanged();
}

void Shooter::InactiveExoergic() {
    _fireRateExoergic = _damageExoergic = 1;
    SetActiveExoergicAnim(false);
    ReachChanged();
}

void Shooter::ActiveExtraPowerExoergic(float fireRate, float damage, float radius) {
    SetExtraPower(true, fireRate, damage, radius);
}

void Shooter::InactiveExtraPowerExoergic() {
    SetExtraPower(false, 1, 1, 1);
}

void Shooter::SetExtraPower(bool isOn, float fireRate, float damage, float radius) {
    _fireRateExtraPowerExoergic = fireRate;
    _damageExtraPowerExoergic = damage;
    _upgrade->RaduisExtraPowerExoergic = _raduisExtraPowerExoergic = radius;
    _turretCell->_isUsingExoergicExtraPower = isOn;
    SetActiveExoergicAnim(isOn);
    ReachChanged();
}

void Shooter::SetActiveExoergicAnim(bool on) {
    // Counts the boosts that are on, so the look stays until the last of two overlapping ones
    // ends. The floor of 0 matters in OnActivated, which switches both off at a count of 0; at -2
    // the next boost would not show.
    _activeExoergicAnimCount = std::max(_activeExoergicAnimCount + (on ? 1 : -1), 0);
    ShowExoergic(_activeExoergicAnimCount > 0);
}

void Shooter::ChangeAdditionalRadiusByRadar(float percent) {
    // Only a stronger radar gets through: after 1.5 a 1.2 changes nothing, whatever the order.
    // kNoRadar always passes and sets the factor back to 1.
    if (percent != kNoRadar && percent <= _additionalRadiusByRadar) return;
    const bool isBoosted = percent != kNoRadar;
    _upgrade->AdditionalRadiusByRadar = _additionalRadiusByRadar = isBoosted ? percent : 1;

    Tween::CancelAll(_effector);
    // The pulse starts from this scale again, not from where the cancelled tween stood.
    _effector->SetLocalScale(kEffectorScale);
    _effector->SetActive(isBoosted);
    if (isBoosted) Tween::Scale(_effector, 0.7f, 0.4f).With(Ease::InOutSine).PingPong();
    ReachChanged();
}

void Shooter::Upgrade(int level) {
    _data.Init();
    TakeMuzzles(level);
}

// Splits the muzzle into a forward and a sideways part. A muzzle at (0.2, 0.5) gives (0, 0.5),
// which is also used to test the aim, and (0.2, 0), which only moves the bullet's start.
void Shooter::TakeMuzzles(int stage) {
    const Vec2 muzzle = FirePointsPosition.at(stage);
    FirePointRaw = {0, muzzle.y};
    FirePointOffset = {muzzle.x, 0};
    FirePointTest = Turned(FirePointRaw);
}

void Shooter::UpgradeEndless(int level) {
    FirePointTest = FirePointsPosition.at(level);
}

void Shooter::OnBuilt() {
    shootCountDown = Utilities::ExactTicks(_data.FireRate);
    DropTarget();
    q = {0, _data.IsPlayer1 ? 1 : -1};
    FirePointTest = Turned(FirePointRaw);

    // The old share has to go while _danger and _dangerRadius still hold the values it was spread
    // with.
    WithdrawDanger();
    if (!Opponent::Now().countsDamagePerSecond || _data.FireRate <= 0) return;
    // FireRate is the time between shots, so 30 damage every 0.5 seconds makes 60 per second. The
    // check above keeps a zero out of this division.
    _danger = _data.Damage / _data.FireRate;
    _dangerRadius = getRange();
    SpreadDanger(_danger);
}

void Shooter::Describe(Fields& fields) {
    TurretLogic::Describe(fields);
    FIELDS(EnemyCategory, BulletType, _rotationSpeed, _angle, FirePointsPosition, head, _effector, _turretCell,
           _presentation);
}

void Shooter::OnActivated() {
    TurretLogic::OnActivated();
    // The largest turn of one tick, kept as a cosine and a sine. Past 180 degrees the cosine would
    // rise again and a large step would pass for a small one, hence the cap.
    _turnStep = Direction(std::min(Utilities::PerTick(kDegreesPerSecond * _rotationSpeed), 180.0f));
    _leastAlignment = Direction(_angle).x - kAlignmentTolerance;
    q = {0, 1};
    // This turns the muzzle by q, so q is set first.
    TakeMuzzles(0);
    _activeExoergicAnimCount = 0;
    InactiveExoergic();
    InactiveExtraPowerExoergic();
}

void Shooter::OnStart() {
    // The start hook waits for the next drawn frame, which a networked duel's two clients, or one that plays the match
    // over, reach after different numbers of ticks. There the load is the one that the build gave it, in its tick.
    if (Opponent::InLockstep()) return;
    shootCountDown = GameManager::CurrentContentMode() == ContentMode::Endless ? 0 : ReloadTicks();
}

void Shooter::FrameUpdate() {
    // The head's picture points up at rotation 0, while a q of (0, 1) has the angle 90. Only the
    // drawing happens here; q itself changes in ticks.
    const float rotation = AngleOf(q) - 90;
    if (rotation != head->LocalRotation()) head->SetLocalRotation(rotation);
}

void Shooter::OnDeactivated() {
    // The share is withdrawn by searching the same circle again, so the turret must still have the
    // position and side it was spread with.
    WithdrawDanger();
    DropTarget();
    TurretLogic::OnDeactivated();
}

void Shooter::Tick() {
    TurretLogic::Tick();
    // An inactive turret doesn't reload either, since the countdown is in Shooting.
    if (!isActive) return;
    Turn();
    FindEnemyHandle();
    if (FightsHere()) Shooting();
}

void Shooter::Shoot() {
    CheckIsEmojiDay(EmojiStates::HittingTarget);
    const Ref<Object> object = FixedPoolManager::getOne(BulletType);
    // Without a bullet nothing is fired, yet Shooting still starts a full reload.
    if (!object) return;

    _data.Pos = Position() + FirePointTest + Turned(FirePointOffset);
    // Flipping the sideways part makes the shots alternate between two barrels. With a sideways
    // part of 0 it has no effect.
    FirePointOffset.x = -FirePointOffset.x;
    const Ref<BaseBullet> bullet = object->Get<BaseBullet>();
    if (_data.Target) {
        bullet->InitObstacle(_data);
    } else {
        bullet->InitEnemy(_data);
    }
    object->SetActive(true);

    if (_presentation) _presentation->NoteShot();
    OnFire.Emit();
}

void Shooter::FindEnemyHandle() {
    if (_isActiveFinding && FightsHere()) Engage(findNearestEnemy());
}

int Shooter::findNearestEnemy() const {
    return EnemyECS::Side(_data.IsPlayer1).Foremost(Position(), Reach(), _data.InnerRadius, EnemyCategory);
}

void Shooter::Engage(int enemyIndex) {
    if (enemyIndex >= 0) {
        // The entry itself is stored, despite the field's name, so the target doesn't depend on
        // its place in the list afterwards.
        _data.TargetIndex = EnemyECS::Side(_data.IsPlayer1).List()[enemyIndex];
        _data.Target = nullptr;
        CheckIsEmojiDay(EmojiStates::HittingTarget);
    } else {
        _data.TargetIndex = nullptr;
        // Carriers come second: they are looked for only when no enemy was found and the turret
        // can hit aircraft.
        if (Overlaps(EnemyCategory, EnemyCategory::Aircraft)) FindCarrier();
        CheckIsEmojiDay(EmojiStates::Idle);
    }
}

void Shooter::FindCarrier() {
    _data.Target = nullptr;
    for (const auto& [carrier, radius] : PersonnelCarrier::objs) {
        if (!carrier) continue;
        const Vec2 offset = carrier->Center() - Position();
        const float squared = glm::dot(offset, offset) - radius * radius;
        if (squared <= Reach() * Reach() && squared > _data.InnerRadius * _data.InnerRadius) _data.Target = carrier;
    }
}

void Shooter::DropTarget() {
    _isActiveFinding = true;
    _data.Target = nullptr;
    _data.TargetIndex = nullptr;
}

bool Shooter::FightsHere() const {
    // The second side's turrets find targets and shoot only when there is an opponent.
    return _data.IsPlayer1 || Opponent::Instance;
}

bool Shooter::HasAim() const {
    return _data.TargetIndex ? _data.TargetIndex->IsListed() : _data.Target && _data.Target->IsActive();
}

// Call it only after HasAim, because without an enemy it reads Target unchecked.
Vec2 Shooter::ToAim() const {
    return (_data.TargetIndex ? _data.TargetIndex->pos : _data.Target->Center()) - Position();
}

void Shooter::Turn() {
    if (!HasAim()) return;
    const Vec2 offset = ToAim();
    const float distance = glm::length(offset);
    // A target on the turret's own spot has no direction, and this fallback avoids dividing by
    // zero.
    const Vec2 wanted = distance > 1e-5f ? offset / distance : Vec2(1, 0);
    // Both vectors have length 1, so their product is the cosine of the angle between them. With a
    // step of 9.4 degrees (0.987), a target 5 degrees off (0.996) is met at once, and one 30
    // degrees off (0.866) takes a full step.
    if (glm::dot(q, wanted) >= _turnStep.x) {
        q = wanted;
    } else {
        const Vec2 left(-q.y, q.x);
        // The sign of the product with left picks the shorter way round. copysign gives a full
        // step even at 0, so a target straight behind doesn't hold the head still. Normalizing
        // stops rounding errors from building up.
        q = glm::normalize(q * _turnStep.x + left * std::copysign(_turnStep.y, glm::dot(left, wanted)));
    }
    FirePointTest = Turned(FirePointRaw);
}

void Shooter::Shooting() {
    // The countdown goes on without a target, so a loaded turret fires in the first tick that it
    // is aligned.
    if (--shootCountDown > 0 || !HasAim()) return;
    const Vec2 offset = ToAim();
    // Compares cosines with the lengths multiplied in, which needs neither a division nor an
    // angle.
    if (glm::dot(FirePointTest, offset) < _leastAlignment * glm::length(FirePointTest) * glm::length(offset)) return;
    Shoot();
    shootCountDown = ReloadTicks();
}

float Shooter::ReloadTicks() const {
    // The factors stretch the time between shots, so smaller is faster: 20 ticks with 0.5 and 0.5
    // become 5.
    const float ticks = Utilities::ExactTicks(_data.FireRate) * _fireRateExoergic * _fireRateExtraPowerExoergic;
    return ticks == 0 ? 1 : ticks;
}

void Shooter::ReachChanged() {
    if (ObstaclePointer::Instance && _turretCell->IsRunning()) ObstaclePointer::Instance->OnTurretChanged(_turretCell);
}

float Shooter::DangerTo(Vec2 cellCentre) const {
    // Measures to the nearest point of the cell's square, not to its centre. With a half cell of
    // 0.5, an offset of (2, 0.3) leaves a gap of (1.5, 0), and a turret inside the cell has a gap
    // of 0.
    const Vec2 gap = glm::max(glm::abs(cellCentre - Position()) - kHalfCell, Vec2(0));
    return glm::length(gap) <= _dangerRadius ? _danger : 0;
}

void Shooter::WithdrawDanger() {
    // Taking the value out leaves 0 behind, so a second call subtracts nothing.
    if (_danger != 0) SpreadDanger(-std::exchange(_danger, 0));
}

void Shooter::SpreadDanger(float amount) const {
    const auto add = [&](const auto& cell) {
        // NOLINTNEXTLINE(clang-analyzer-core.NullDereference): a live Ref is never null, which the analysis cannot see.
        if (cell) (_data.IsPlayer1 ? cell->damagePerSecondPlayer1 : cell->damagePerSecondPlayer2) += amount;
    };
    // A collider may belong to an empty cell, a turret cell or neither, and add skips what it
    // doesn't have. A negative amount takes an earlier share back.
    for (const Ref<Collider>& collider : Collider::AllInCircle(Position(), _dangerRadius)) {
        add(collider->Get<EmptyCell>());
        add(collider->Get<TurretCell>());
    }
}

}  // namespace redoubt
