/*
 * Runs a chain of lightning as a timed series of strikes. `Launch` only draws the first arc; when
 * the timer runs out, `Strike` hurts the enemy at the arc's end and `findNextEnemy` draws the next
 * arc and restarts the timer. Ticks age the arcs and frames move them. The chain goes back once it
 * is finished and its arcs have gone, or once it has been told to stop and its minimum time is
 * over.
 */
#include "combat/bullets/tesla_bullet.h"

#include <limits>

#include "app/pools/pool_manager.h"
#include "app/utilities/utilities.h"
#include "base/numbers.h"
#include "combat/turrets/turret_data.h"
#include "level/enemies/enemy_ecs.h"

namespace redoubt {

namespace {

/// Enemies whose squared distances differ by less are equally near, and the one nearer to the base is struck.
constexpr float kEquallyNear = 0.1f;

}  // namespace

REGISTER_COMPONENT(TeslaBullet);

void TeslaBullet::Describe(Fields& fields) {
    BaseBullet::Describe(fields);
    FIELDS(_findRadius, lightningTemplate, lifeTimeSec, nextTargetTimeSec, timeBeforeCancel);
}

void TeslaBullet::Launch(const TurretData& data) {
    timeBeforeCancelTick = Utilities::RoundedTicks(timeBeforeCancel);
    stunDuration = data.StunDuration;
    _targetCount = data.TargetCount;
    _penetrateDamageReduction = data.PenetrateDamageReduction;
    _damagedCount = 0;
    deactivated = false;
    lightnings.clear();
    hittedEnemies.clear();
    resetTimer();

    // Kept apart from the bullet's own target, since it moves on with each leap.
    enemy = _targetIndex;
    // An arc to an object does no harm and leads nowhere.
    finished = enemy == nullptr;
    _lastPos = data.Pos;
    _pos = enemy ? enemy->pos : data.Pos;
    if (CheckTarget()) createLightning({data.Pos}, {TargetPoint(), enemy});
}

void TeslaBullet::createLightning(Lightning::End from, Lightning::End to) {
    const Ref<Lightning> arc = PoolManager::Pop(lightningTemplate);
    arc->Init(std::move(from), std::move(to), lifeTimeSec);
    // The pooled arc still lies where it was last used, so it is placed before it is shown.
    arc->move();
    arc->SetActive(true);
    lightnings.push_back(arc);
}

void TeslaBullet::resetTimer() {
    nextTargetTimeTick = Utilities::RoundedTicks(nextTargetTimeSec);
}

void TeslaBullet::FrameUpdate() {
    for (const Ref<Lightning>& arc : lightnings) arc->move();
}

void TeslaBullet::Tick() {
    TickArcs();
    --timeBeforeCancelTick;
    // The minimum time counts from the launch, so a chain that is stopped later than that goes
    // back on its next tick.
    if ((finished && lightnings.empty()) || (deactivated && timeBeforeCancelTick <= 0)) return realBackToStack();
    if (--nextTargetTimeTick <= 0 && !finished && !deactivated) Strike();
}

// An arc that has ended is forgotten at once, because another chain may take it from the pool.
void TeslaBullet::TickArcs() {
    for (const Ref<Lightning>& arc : lightnings) arc->Tick();
    std::erase_if(lightnings, [](const Ref<Lightning>& arc) { return !arc->isActive; });
}

void TeslaBullet::Strike() {
    // A copy of the pointer is needed because `findNextEnemy` replaces `enemy` before the damage
    // is dealt.
    const std::shared_ptr<EnemyVar> struck = enemy;
    hittedEnemies.push_back(struck->fixedIndex);
    // The struck enemy is already on the list, so the search cannot choose it again. When the
    // count is used up the search is skipped, and no arc is drawn to an enemy that would not be
    // hurt.
    finished = ++_damagedCount >= _targetCount || !findNextEnemy();
    // The factor goes on before each hit, the first included: 100 damage at 0.8 deals 80, 64 and
    // then 51.2.
    _damage *= _penetrateDamageReduction;
    EnemyECS::TakeDamage(*struck, _damage);
    EnemyECS::addEffect(*struck, FreezeEffect{}, stunDuration, Utilities::STUN_ID);
    _hit.Show(struck->pos);
}

bool TeslaBullet::findNextEnemy() {
    resetTimer();
    const int index = NearestUnstruck();
    if (index < 0) return false;
    const std::shared_ptr<EnemyVar> previous = std::exchange(enemy, EnemyECS::Side(isPlayer1).List()[index]);
    _lastPos = previous->pos;
    _pos = enemy->pos;
    createLightning({_lastPos, previous}, {_pos, enemy});
    return true;
}

// The best so far has a squared distance of 1.00 and priority 5. A spot at 1.05 with priority 3
// replaces it, whereas one at 0.95 with priority 7 does not, because a gain of 0.05 counts as
// equally near.
int TeslaBullet::NearestUnstruck() const {
    const EnemySide& side = EnemyECS::Side(isPlayer1);
    const std::span<const EnemySpot> spots = side.Spots();
    const Vec2 from = enemy->pos;
    int best = -1;
    float bestDistance = std::numeric_limits<float>::max();
    for (int index = 0; index < SizeOf(spots); ++index) {
        const EnemySpot& spot = spots[index];
        const float distance = Utilities::LengthSquared(spot.pos - from);
        if (distance > _findRadius * _findRadius || spot.isInTunnel) continue;
        const float gain = bestDistance - distance;
        // A spot wins by being nearer, or by coming first among those as near.
        const bool wins =
            gain > kEquallyNear || (std::abs(gain) < kEquallyNear && spot.priority < spots[best].priority);
        if (!wins) continue;

        const EnemyVar& candidate = side.At(index);
        if (candidate.health <= 0 || std::ranges::count(hittedEnemies, candidate.fixedIndex) > 0) continue;
        best = index;
        bestDistance = distance;
    }
    return best;
}

void TeslaBullet::realBackToStack() {
    for (const Ref<Lightning>& arc : lightnings) arc->deactive();
    lightnings.clear();
    enemy = nullptr;
    // The base version is called by name, because this class's own override only sets
    // `deactivated`.
    BaseBullet::BackToStack();
}

}  // namespace redoubt
