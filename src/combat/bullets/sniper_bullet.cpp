/*
 * Flies a piercing shot that looks for its victims in two ways. Each tick steers, moves the tip
 * and tests it against the enemies' boxes, while obstacles are reported by a collider that is
 * stretched once a frame. Both ways end in `handleTargetCountAndPenetrate`, so enemies and
 * obstacles draw on the same count of hits and the same dwindling damage.
 */
#include "combat/bullets/sniper_bullet.h"

#include "app/utilities/utilities.h"
#include "combat/bullets/harm.h"
#include "combat/turrets/turret_data.h"
#include "engine/physics/collider.h"
#include "level/damage/base_damageable.h"
#include "level/enemies/enemy_ecs.h"
#include "level/match/opponent.h"
#include "level/waves/wave_spawner.h"

namespace redoubt {

namespace {

constexpr int kLifeTicks = Utilities::ExactTicks(3);
/// The bot's board is small, and a stray shot would cross all of it.
constexpr int kLifeTicksAgainstBot = 76;
// Below zero, so that the next `Tick` sends the shot back while the current pass over the enemies
// can still finish.
constexpr int kSpent = -10;
constexpr float kLetGoDistanceSquared = 0.05f;
constexpr float kCalibre = 0.1f;

}  // namespace

REGISTER_COMPONENT(SniperBullet);

void SniperBullet::Describe(Fields& fields) {
    BaseBullet::Describe(fields);
    FIELDS(Speed, _collider);
}

void SniperBullet::OnCreated() {
    _collider->Entered.Connect(this, &SniperBullet::OnContact);
    WaveSpawner::OnWaveEnded.Connect(this, &SniperBullet::OnWaveEnded);
}

void SniperBullet::OnWaveEnded() {
    if (IsRunning()) BackToStack();
}

void SniperBullet::Launch(const TurretData& data) {
    _targetCountSniperOnly = data.TargetCount;
    _penetrateSniperOnly = data.PenetrateDamageReduction;
    lifeTime = Opponent::Now().shortensSniperShots ? kLifeTicksAgainstBot : kLifeTicks;
    hited.clear();
    _collider->SetSize(Vec2(kCalibre));
    _collider->SetOffset({});
    PlaceAt(data.Pos);
}

// Contacts are looked for once a frame. The collider covers the whole of that frame's flight, or at four times the
// speed the shot would jump over an obstacle.
void SniperBullet::FrameUpdate() {
    // Measured before `Draw` brings the host up to `_pos`. After 0.4 of flight the box is 0.5 long
    // and centred 0.2 behind the tip, so it spans from 0.45 behind to 0.05 ahead.
    const float flown = glm::distance(Position(), _pos);
    _collider->SetSize({flown + kCalibre, kCalibre});
    _collider->SetOffset({-flown / 2, 0});
    Draw();
}

void SniperBullet::Tick() {
    // A lifetime of 76 gives 76 ticks of flight, and the shot goes back on the 77th.
    if (--lifeTime < 0 || IsMatchOver()) return BackToStack();
    if (CheckTarget()) Steer();
    _lastPos = _pos;
    _pos += Utilities::PerTick(_dir * Speed);
    Collision();
}

void SniperBullet::Steer() {
    const Vec2 way = TargetPoint() - _pos;
    _dir = Heading(way);
    // It lets go at about 0.22 cells. If it kept its target, it would turn back after passing it
    // instead of flying on.
    if (Utilities::LengthSquared(way) <= kLetGoDistanceSquared) DropTarget();
}

// The pass goes on after the last hit is used up: enemies that overlap are hit together.
void SniperBullet::Collision() {
    const EnemySide& side = EnemyECS::Side(isPlayer1);
    const std::span<const EnemySpot> spots = side.Spots();
    const Vec2 tip = _pos;
    for (size_t index = 0; index < spots.size(); ++index) {
        const EnemySpot& spot = spots[index];
        const float beyondCorners = 2 * spot.radius;
        // A cheap circle test comes first, so that the enemy itself is fetched only for spots
        // close to the tip.
        if (Utilities::LengthSquared(tip - spot.pos) > beyondCorners * beyondCorners) continue;
        if (!Overlaps(spot.category, EnemyCategory::Simple)) continue;

        EnemyVar& enemy = side.At(static_cast<int>(index));
        if (std::ranges::find(hited, enemy.fixedIndex) != hited.end() || !IsInside(enemy)) continue;
        // This needs the damage of the present hit, so it has to come before the call below that
        // reduces it.
        if (enemy.health > _damage) hited.push_back(enemy.fixedIndex);
        EnemyECS::TakeDamage(enemy, _damage);
        handleTargetCountAndPenetrate();
    }
}

// It falls back to the y axis where there is no stretch to measure or its two points coincide, so
// `IsInside` does not have to deal with a zero vector.
Vec2 SniperBullet::CalRotation(const EnemyVar& enemy) {
    if (enemy.pointIndex == EnemyECS::GetPointIndex(enemy.wayPointIndex)) return {0, 1};
    const Vec2 along = Heading(EnemyECS::GetPosition(enemy.pointIndex) - EnemyECS::GetPosition(enemy.pointIndex - 1));
    return along == Vec2() ? Vec2(0, 1) : along;
}

// The box holds half sizes, x across the path and y along it. With a box of (0.2, 0.4) on a path
// along x, an offset of (0.3, 0.1) is inside, but (0.1, 0.3) is not, since 0.3 across exceeds 0.2.
bool SniperBullet::IsInside(const EnemyVar& enemy) const {
    const Vec2 box = EnemyECS::PropOf(enemy).box;
    const Vec2 along = CalRotation(enemy);
    const Vec2 across(along.y, -along.x);
    const Vec2 offset = _pos - enemy.pos;
    return std::abs(glm::dot(offset, across)) < box.x && std::abs(glm::dot(offset, along)) < box.y;
}

void SniperBullet::OnContact(Collider& other) {
    const Ref<BaseDamageable> victim = Harm::VictimOf(other.Host(), isPlayer1);
    if (!victim) return;
    victim->TakeDamage(_damage, false, isPlayer1);
    handleTargetCountAndPenetrate();
}

void SniperBullet::handleTargetCountAndPenetrate() {
    _hit.Show(_pos);
    // The factor applies from the next hit on: 100 damage at 0.8 with three hits deals 100, 80 and
    // 64.
    _damage *= _penetrateSniperOnly;
    if (--_targetCountSniperOnly <= 0) lifeTime = kSpent;
}

}  // namespace redoubt
