#pragma once

#include <cstdint>
#include <vector>

#include "combat/bullets/bullet_type.h"
#include "combat/turrets/turret_logic.h"
#include "level/enemies/enemy_category.h"

namespace redoubt {

class ObstacleCell;
class ShotPresentation;
class TurretCell;

/// A shot as a duel's snapshots hold it.
struct ShootSnap {
    uint32_t tick = 0;
    bool isPlayer1 = true;
    int turretIndex = 0;
    int targetIndex = 0;
};

/// A turret that fires. In each tick it turns its head, picks the enemy in reach that is nearest to the base, and
/// shoots if it is loaded and on target. A networked opponent's shooters never search or fire by themselves.
class Shooter : public TurretLogic {
public:
    static constexpr float kNoRadar = -1;
    static inline std::vector<ShootSnap> shoots;

    /// What it can hit.
    redoubt::EnemyCategory EnemyCategory = redoubt::EnemyCategory::Simple;
    redoubt::BulletType BulletType = redoubt::BulletType::Simple;
    /// The unit vector along which the head points. The object "Head" has its y axis turned onto it.
    Vec2 q{0, 1};
    /// Ticks until it is loaded.
    float shootCountDown = 0;
    /// At the end of every shot.
    Signal<> OnFire;

    /// With a radar's boost, but without that of the exoergic extra power.
    float getRange() const { return _data.Radius * _additionalRadiusByRadar; }

    /// What it adds to the duel's danger map on the cell with that middle.
    float DangerTo(Vec2 cellCentre) const;

    /// Leaves the enemies alone and fires at the obstacle, if it is able to.
    bool DestroyObstacle(Ref<ObstacleCell> cell);
    void DontDestroyObstacle();

    /// The boosts of the power-up and of the extra power, as factors. `fireRate` is one on the reload time.
    void ActiveExoergic(float fireRate, float damage);
    void InactiveExoergic();
    void ActiveExtraPowerExoergic(float fireRate, float damage, float radius);
    void InactiveExtraPowerExoergic();
    /// Counted: the look stays until it has been switched off as often as on.
    void SetActiveExoergicAnim(bool on);

    /// Only ever raises the factor, so that the strongest radar holds; `kNoRadar` resets it.
    void ChangeAdditionalRadiusByRadar(float percent);
    void ResetAdditionalRadiusByRadar() { ChangeAdditionalRadiusByRadar(kNoRadar); }

    /// Resets the numbers, and takes the muzzles of that picture stage.
    void Upgrade(int level);
    void UpgradeEndless(int level);

    void OnBuilt() override;
    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnStart() override;
    void FrameUpdate() override;
    void OnDeactivated() override;
    void Tick() override;

protected:
    virtual void Shoot();
    virtual void FindEnemyHandle();
    /// The index of the enemy to shoot, or -1.
    virtual int findNearestEnemy() const;

    /// Aims at that enemy; without one, at a flying carrier if it can.
    void Engage(int enemyIndex);
    /// With every boost.
    float Reach() const { return getRange() * _raduisExtraPowerExoergic; }

private:
    bool FightsHere() const;
    bool HasAim() const;
    Vec2 ToAim() const;
    void DropTarget();
    void TakeMuzzles(int stage);
    void Turn();
    void FindCarrier();
    void Shooting();
    float ReloadTicks() const;
    /// From the head's frame to the board's.
    Vec2 Turned(Vec2 vector) const { return q * vector.y + Vec2(q.y, -q.x) * vector.x; }
    void ReachChanged();
    void SetExtraPower(bool isOn, float fireRate, float damage, float radius);
    void WithdrawDanger();
    void SpreadDanger(float amount) const;

    /// Factor on the turning speed.
    float _rotationSpeed = 1;
    /// It fires when it is at most this many degrees off.
    float _angle = 5;
    /// By stage: half the spacing of twin barrels, and the length of the barrel.
    std::vector<Vec2> FirePointsPosition;
    Ref<Object> head;
    /// Pulses while a radar boosts it.
    Ref<Object> _effector;
    Ref<TurretCell> _turretCell;
    OptionalRef<ShotPresentation> _presentation;

    /// The greatest turn of one tick, as a direction, and the cosine of `_angle`.
    Vec2 _turnStep{1, 0};
    float _leastAlignment = 1;
    /// The muzzle in the head's frame, and the same turned with the head.
    Vec2 FirePointRaw{};
    Vec2 FirePointTest{};
    /// To the barrel whose turn it is.
    Vec2 FirePointOffset{};

    /// False while it is locked on an obstacle.
    bool _isActiveFinding = true;
    float _additionalRadiusByRadar = 1;
    float _raduisExtraPowerExoergic = 1;
    float _fireRateExoergic = 1;
    float _fireRateExtraPowerExoergic = 1;
    float _damageExoergic = 1;
    float _damageExtraPowerExoergic = 1;
    int _activeExoergicAnimCount = 0;

    /// What it has added to the duel's danger map, and how far around.
    float _danger = 0;
    float _dangerRadius = 0;
};

}  // namespace redoubt
