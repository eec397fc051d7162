/*
 * Gives enemies their special abilities: stunning pulses, passengers, shields and air drops.
 * `EnemyAbilityFactory::getOne` pairs an ability type with its settings and builds the object,
 * which keeps references to both the enemy and the settings. `Tick` changes the game and counts in
 * ticks, `GraphicTick` only brings the picture in line with that state, and `onDead` and
 * `onRemoved` handle the end.
 */
#include "level/enemies/abilities/enemy_ability.h"

#include "app/pools/pool_manager.h"
#include "app/pools/pool_object_manager.h"
#include "app/utilities/utilities.h"
#include "base/numbers.h"
#include "combat/bullets/base_bullet.h"
#include "engine/animation/animator.h"
#include "level/clock/timer.h"
#include "level/enemies/abilities/ability_data.h"
#include "level/enemies/abilities/turret_stun.h"
#include "level/enemies/drops/air_ship_drop.h"
#include "level/enemies/enemy_ecs.h"
#include "level/enemies/enemy_manager.h"
#include "level/enemies/views/enemy_render.h"
#include "level/waves/wave_spawner.h"

namespace redoubt {
namespace {

/// An ability with a picture on the board. That is borrowed from the scene's pool only while it is seen.
class VisibleAbility : public EnemyAbility {
public:
    using EnemyAbility::EnemyAbility;

    // An enemy can leave while its picture is up, and the picture would then never return to the
    // pool.
    void onRemoved() override { Hide(); }

protected:
    // Borrows a picture on the first call and just moves it on later ones, so it can be called in
    // every graphic tick.
    void Show(const Template<>& look, Vec2 position) {
        if (!effectObject) effectObject = PoolManager::Show(look, position);
        effectObject->SetPosition(position);
    }
    // The reference is emptied as the picture goes back, so that the next `Show` borrows anew
    // instead of moving an object that is in the pool.
    void Hide() { PoolManager::Push(std::exchange(effectObject, nullptr)); }

    Ref<Object> effectObject;
};

/// Every so often a ring spreads from the enemy and stuns the turrets inside it.
class PulseAbility : public VisibleAbility {
public:
    PulseAbility(const EnemyVar& owner, const PulseAbilityDataSO& data)
        : VisibleAbility(owner), d(data), coolDownTimer(Utilities::RoundedTicks(d.coolDown)) {}

    // The cooldown counts only while no ring is out, so a cycle lasts cooldown plus lifetime. With
    // 100 and 20 ticks, rings start at ticks 100, 220 and 340.
    void Tick() override {
        if (!activated) {
            if (--coolDownTimer <= 0) Start();
        } else if (--lifeTimeTimer <= 0) {
            activated = false;
        } else {
            // A radius of 2 over 20 ticks grows by 0.1 a tick, and the turrets are tested against
            // the new size at once.
            expandedRad += d.radius / static_cast<float>(Utilities::RoundedTicks(d.lifeTime));
            StunTurrets(enemyData.pos, expandedRad, Utilities::RoundedTicks(d.StunTime), enemyData.fixedIndex);
        }
    }

    void GraphicTick() override {
        if (!activated) return Hide();
        Show(d._template, enemyData.pos);
        // The template is a ring of radius 1, so the radius serves directly as the scale.
        effectObject->SetLocalScale(expandedRad);
    }

private:
    void Start() {
        activated = true;
        expandedRad = 0;
        coolDownTimer = Utilities::RoundedTicks(d.coolDown);
        lifeTimeTimer = Utilities::RoundedTicks(d.lifeTime);
    }

    // Declared before `coolDownTimer`, whose initializer reads it; members are initialized in the
    // order of their declaration.
    const PulseAbilityDataSO& d;
    int coolDownTimer;
    int lifeTimeTimer = 0;
    bool activated = false;
    float expandedRad = 0;
};

/// When the enemy is killed its passengers climb out of the wreck, one by one.
class SpawnOnDeathAbility : public EnemyAbility {
public:
    SpawnOnDeathAbility(const EnemyVar& owner, const SpawnOnDeathAbilityDataSO& data) : EnemyAbility(owner), d(data) {}

    void onDead() override {
        // They are counted before their carrier is counted off, so that the wave cannot end in between.
        if (WaveSpawner::Instance) WaveSpawner::Instance->IncreaseRemainingEnemy(d.count, enemyData.indexMiniWave);
        // A copy, which the timers capture by value: the carrier may be gone when they fire. The
        // passengers continue from the place on the path where it died.
        const EnemySpawn passenger{.indexWave = enemyData.indexMiniWave,
                                   .type = d.enemyType,
                                   .wayPointIndex = enemyData.wayPointIndex,
                                   .place = {{enemyData.pointIndex, enemyData.pos, enemyData.priority}}};
        // Counting from 1 delays even the first passenger: three at an interval of 0.5 come after
        // 0.5, 1 and 1.5 seconds. Each delay is rounded from the full product, so rounding errors
        // do not add up.
        for (int number = 1; number <= d.count; ++number) {
            Timer::AddTimer(Utilities::RoundedTicks(d.interval * static_cast<float>(number)),
                            [passenger] { EnemyECS::SpawnEnemy(passenger); });
        }
        // Only the wreck needs the view, for its heading; the passengers are already scheduled.
        if (!enemyData.Go) return;
        const Ref<Object> wreck = PoolObjectManager::GetObject(PoolIds::DESTROYED_SPAWNER, enemyData.pos);
        wreck->SetLocalRotation(enemyData.Go->Heading());
    }

private:
    const SpawnOnDeathAbilityDataSO& d;
};

/// Swallows the shots that come from ahead. Mortar shells fly over it.
class ShieldAbility : public VisibleAbility {
public:
    ShieldAbility(const EnemyVar& owner, const ShieldAbilityDataSO& data) : VisibleAbility(owner), d(data) {}

    void Tick() override {
        const BaseBullet::List& bullets = BaseBullet::baseBullets;
        // Backwards, so that a removal does not shift bullets still to be tested. If the last of
        // five takes another with it, three are left: index 3 is skipped and 2 comes next.
        for (int index = SizeOf(bullets) - 1; index >= 0; --index) {
            // Stopping one bullet may take others with it.
            if (index >= SizeOf(bullets) || !Stops(*bullets[index])) continue;
            bullets[index]->BackToStack();
            _wasStruck = true;
        }
    }

    void GraphicTick() override {
        // Returns before `_wasStruck` is read, so a block from inside the tunnel is shown once the
        // enemy is out.
        if (enemyData.IsInTunnel()) return Hide();
        const float heading = enemyData.Go->Heading();
        Show(d._template, enemyData.pos + Direction(heading) * d.distance);
        effectObject->SetLocalRotation(heading);
        // Resets the mark as it reads it: several bullets stopped since the last graphic tick give
        // one animation.
        if (std::exchange(_wasStruck, false)) effectObject->Get<Animator>()->Trigger("Block");
    }

private:
    bool Stops(const BaseBullet& bullet) const {
        const Vec2 offset = bullet._pos - enemyData.pos;
        if (glm::dot(offset, offset) > d.distance * d.distance || bullet.type == BulletType::Mortar) return false;
        // Both the present and the previous position must lie ahead, so a bullet that has just
        // crossed over from behind is let through.
        return IsAhead(bullet._pos) && IsAhead(bullet._lastPos);
    }

    bool IsAhead(Vec2 point) const {
        // No limit on the range here, because `Stops` has already compared the distance.
        return Utilities::PointInArc(point, enemyData.pos, d.arc, enemyData.dir, std::numeric_limits<float>::max());
    }

    const ShieldAbilityDataSO& d;
    bool _wasStruck = false;
};

/// Drops something at the end of each cycle, aimed at where the ship was earlier in it.
class AirShipAbility : public EnemyAbility {
public:
    AirShipAbility(const EnemyVar& owner, const AirShipAbilityDataSO& data) : EnemyAbility(owner), d(data) {}

    // With a `findTarget` of 60 ticks and a `coolDown` of 100, the ship notes its position at tick
    // 60 and drops at tick 100 from wherever it is then. The target is taken before the cooldown
    // is tested, so it is there for the drop even when the two are equal.
    void Tick() override {
        ++timer;
        if (!postionTarget && timer >= Utilities::RoundedTicks(d.findTarget)) postionTarget = enemyData.pos;
        if (timer < Utilities::RoundedTicks(d.coolDown)) return;
        timer = 0;
        // Emptying the target lets the next cycle take a new one.
        Spawn(*std::exchange(postionTarget, std::nullopt));
    }

private:
    void Spawn(Vec2 target) const {
        const Ref<AirShipDrop> drop = PoolManager::Pop(d._template.As<AirShipDrop>());
        // A drop that refuses the target goes straight back to the pool without having been
        // activated.
        if (!drop->Init(enemyData.pos, target, d, enemyData)) return PoolManager::Push(drop->Host());
        drop->SetActive(true);
    }

    const AirShipAbilityDataSO& d;
    int timer = 0;
    std::optional<Vec2> postionTarget;
};

template <class Ability, class Data>
std::unique_ptr<EnemyAbility> Make(const EnemyVar& enemy, const EnemyAbilityDataSO& data) {
    // The cast is to a reference, so settings of the wrong class throw `std::bad_cast` instead of
    // giving null.
    return std::make_unique<Ability>(enemy, dynamic_cast<const Data&>(data));
}

}  // namespace

// Null when the type has no settings. The ability refers to the settings without owning them, so
// they must stay loaded for as long as it lives.
std::unique_ptr<EnemyAbility> EnemyAbilityFactory::getOne(EnemyAbilityType type, const EnemyVar& enemy) {
    const Asset<EnemyAbilityDataSO> data = EnemyManager::GetEnemyAbilityBaseData(type);
    if (!data) return nullptr;
    switch (type) {
        case EnemyAbilityType::pulse: return Make<PulseAbility, PulseAbilityDataSO>(enemy, *data);
        case EnemyAbilityType::spawnOnDead: return Make<SpawnOnDeathAbility, SpawnOnDeathAbilityDataSO>(enemy, *data);
        case EnemyAbilityType::shield: return Make<ShieldAbility, ShieldAbilityDataSO>(enemy, *data);
        // One ability serves all three, as their settings share the base `AirShipAbilityDataSO`;
        // what differs is left to the drop, which receives the settings in `Init`.
        case EnemyAbilityType::AirshipBomb:
        case EnemyAbilityType::AirshipDropSoldier:
        case EnemyAbilityType::AirshipDropVehicle: return Make<AirShipAbility, AirShipAbilityDataSO>(enemy, *data);
    }
    return nullptr;
}

}  // namespace redoubt
