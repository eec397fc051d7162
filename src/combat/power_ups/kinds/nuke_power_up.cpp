/*
 * Drops one bomb after a delay and, once it lands, spreads a circular wave that acts on enemies,
 * obstacles and turrets. `Tick` counts to the release, then waits until the bomb's `OnHit` sets
 * `_bombHit`. From then on it widens `_currentRadius` in each tick and applies the effects to
 * whatever lies inside, up to the upgraded radius. `Begin` resets all this state, so a new strike
 * starts from nothing.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/pools/pool_manager.h"
#include "app/utilities/utilities.h"
#include "base/numbers.h"
#include "combat/power_ups/kinds/falling_bomb.h"
#include "combat/power_ups/power_up_base.h"
#include "combat/turrets/turret_cell.h"
#include "combat/turrets/turret_effect.h"
#include "combat/turrets/turret_logic.h"
#include "combat/upgrades/upgrades_info.h"
#include "engine/assets/template.h"
#include "level/board/obstacle_cell.h"
#include "level/clock/tickmanager.h"
#include "level/damage/base_damageable.h"
#include "level/enemies/enemy_ecs.h"
#include "records/enemy_type.h"

namespace redoubt {

/// One great bomb. In every tick while its shock wave grows, it harms what is inside and stuns the turrets there.
class NukePowerUp : public PowerUpBase {
public:
    void Describe(Fields& fields) override {
        FIELDS(_indicator, _effectSpeed, _bombDropTime, _shakePerTick, _bombDropSpeed, _bulletTemplate, _bulletSpawnPos,
               _stunDuration);
    }

    void Tick() override {
        Age();
        // The equality with a counter that only grows makes this happen once. If the delay rounds
        // to 30 ticks, the bomb is released on the 31st.
        if (_tikCounter++ == Utilities::RoundedTicks(_bombDropTime)) DropBomb();
        if (!_bombHit) return;
        _currentRadius += _effectSpeed;
        // The wave grows before the test, and has no effect once it reaches the full radius. With
        // a growth of 0.5 and a radius of 3, it acts at 0.5, 1, 1.5, 2 and 2.5.
        if (_currentRadius >= _numbers.radius) return;
        HarmEnemies();
        HarmObstacles();
        StunTurretsInWave();
        // The lower bound of 1 avoids a remainder by zero. With 4, the board shakes on frames
        // whose number divides by 4.
        if (Tickmanager::frame % std::max(_shakePerTick, 1) == 0) ShakeBoard();
    }

private:
    static constexpr float kFalloffExponent = 0.4f;

    void Begin() override {
        using enum UpgradeKey;
        _numbers = PowerUpNumbers::Of(*myConfig, PlayersLevel(), {Radius, Damage, Lifetime, StunDuration});
        timer = _numbers.lifeTicks;
        _tikCounter = 0;
        _currentRadius = 0;
        _bombHit = false;
        _indicator->SetLocalScale(_numbers.radius);
        _indicator->SetActive(true);
    }

    void DropBomb() {
        const Ref<NukeBomb> bomb = PoolManager::Pop(_bulletTemplate);
        bomb->SetPosition(_bulletSpawnPos->Position());
        bomb->SetActive(true);
        bomb->Init(Position(), _bombDropSpeed, _numbers.radius);
        // Connecting after `Init` is early enough, since the bomb can land only in one of its
        // later ticks.
        bomb->OnHit.Connect(Activation(), [this] { OnBombHitGround(); });
    }

    void OnBombHitGround() {
        _bombHit = true;
        _indicator->SetActive(false);
    }

    float SmoothDamage(float distance) const {
        // Falls off slowly at first and steeply near the edge: 100 damage is still about 76 at
        // half the radius. The lower bound of 0 matters because a large enemy can be touched by
        // the wave while its centre lies beyond the radius, and a negative base would give no
        // valid number.
        return _numbers.damage * std::pow(std::max(0.0f, 1 - distance / _numbers.radius), kFalloffExponent);
    }
    // Full damage within 1 cell, then divided by the distance rounded up: at 2.3 cells a third is
    // left.
    float SteppedDamage(float distance) const { return _numbers.damage / std::max(std::ceil(distance), 1.0f); }

    void HarmEnemies() const {
        for (const auto& enemy : EnemyECS::Side(isPlayer1).List()) {
            // Enemies in a tunnel and helicopters are out of the wave's reach.
            if (enemy->IsInTunnel() || enemy->Type() == EnemyType::Helicopter) continue;
            const float distance = glm::distance(enemy->pos, Position());
            // An enemy is hit as soon as the wave touches its edge, though the damage goes by the
            // distance to its centre.
            if (distance - EnemyECS::PropOf(*enemy).Radius() > _currentRadius) continue;
            EnemyECS::TakeDamage(*enemy, isPlayer1 ? SmoothDamage(distance) : SteppedDamage(distance));
        }
    }

    void HarmObstacles() const {
        // Goes over a copy, as harm may destroy an obstacle and change the live list during the
        // loop. `IsActive` then skips those that have gone meanwhile.
        for (const Ref<ObstacleCell>& obstacle : std::vector(ObstacleCell::AvailableObstacles)) {
            const float distance = glm::distance(obstacle->Center(), Position());
            if (!obstacle->IsActive() || distance > _currentRadius) continue;
            const Ref<BaseDamageable> health = obstacle->Get<BaseDamageable>();
            if (health) health->TakeDamage(SteppedDamage(distance), true, isPlayer1);
        }
    }

    // There is no test of the side, so the turrets of both players are stunned. Unlike an enemy, a
    // turret counts only once its centre is inside the wave.
    void StunTurretsInWave() const {
        for (const Ref<TurretCell>& turret : TurretCell::AvailableTurrets) {
            if (glm::distance(turret->Position(), Position()) > _currentRadius) continue;
            // Upgrades scale the stun: 40 ticks with a factor of 0.5 become 20.
            TurretLogic::addEffect(*turret->turretLogic, std::make_unique<DeactiveEffectTower>(),
                                   _stunDuration * _numbers.stunFactor, Utilities::STUN_ID);
        }
    }

    Ref<Object> _indicator;
    /// The wave's growth in cells a tick.
    float _effectSpeed = 0;
    /// Seconds until the bomb is released, and its speed in cells a second.
    float _bombDropTime = 0;
    float _bombDropSpeed = 0;
    /// Ticks between jolts.
    int _shakePerTick = 1;
    Template<NukeBomb> _bulletTemplate;
    Ref<Object> _bulletSpawnPos;
    /// In ticks, before upgrades.
    int _stunDuration = 0;

    PowerUpNumbers _numbers;
    int _tikCounter = 0;
    float _currentRadius = 0;
    bool _bombHit = false;
};

REGISTER_COMPONENT(NukePowerUp);

}  // namespace redoubt
