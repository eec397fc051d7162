/*
 * Scores what a player could buy or shoot next by simulating damage along the enemies' routes. A
 * `Defence` turns the coming waves into routes made of sample spots, adds the standing turrets to
 * those spots, and then answers how much one more or one better turret would gain. Turret data is
 * first reduced to a `Weapon`, so that building, upgrading and clearing obstacles share the same
 * figures. `ChoosePurchase` divides gain by price, while `ChooseObstacle` weighs reward against
 * the time that idle turrets would need. Results are reckoned afresh from the live level at each
 * call, so the level's singletons must exist by then.
 */
#include "tools/drive/strategist.h"

#include <algorithm>
#include <cmath>

#include "app/utilities/utilities.h"
#include "base/numbers.h"
#include "combat/cell_menus/empty_cell_context_menu.h"
#include "combat/cell_menus/empty_cell_context_menu_button.h"
#include "combat/cell_menus/turret_trade.h"
#include "combat/turrets/shooter.h"
#include "combat/turrets/time_warping.h"
#include "combat/turrets/turret_cell.h"
#include "combat/turrets/turret_so.h"
#include "combat/upgrades/base_turret_upgrade.h"
#include "combat/upgrades/turret_so_extention.h"
#include "level/board/empty_cell.h"
#include "level/board/obstacle_cell.h"
#include "level/board/waypoint.h"
#include "level/damage/obstacle_damageable.h"
#include "level/enemies/enemy_ecs.h"
#include "level/match/level_manager.h"
#include "level/obstacles/boss_obstacle.h"
#include "level/obstacles/chain_obstacle.h"
#include "level/waves/wave_spawner.h"
#include "records/level_data.h"

namespace redoubt::drive {
namespace {

// The first of these waves counts in full, the second a third and the third a ninth.
constexpr int kWavesAhead = 3;
/// Between the spots at which a route is judged, in cells.
constexpr float kSpacing = 0.5f;
/// How many enemies a blast or a flame is reckoned to catch.
constexpr float kCrowd = 2;
/// Turrets reach an enemy's edge.
constexpr float kEnemyRadius = 0.2f;
// Taken off the distance between centres, so that a turret with a radius of 3 reaches an obstacle
// whose centre is 3.5 away.
constexpr float kObstacleRadius = 0.5f;
/// Keeps the worth of a route's first turret finite.
constexpr float kTokenDamage = 30;
/// Few turrets reach aircraft, so a player sees to them early.
constexpr float kAirWeight = 2;
/// A turret is spared for an obstacle only while no enemy is within this much more than its reach.
constexpr float kWarningDistance = 1.5f;

/// What a turret does to the spots in its reach.
struct Weapon {
    // Already includes `kEnemyRadius`; whoever needs the turret's bare radius must subtract it
    // again.
    float reach = 0;
    float innerRadius = 0;
    EnemyCategory category = EnemyCategory::None;
    float damagePerSecond = 0;
    float slowDown = 0;
    /// Of one shot; 0 for what harms steadily.
    float blow = 0;
    bool shootsObstacles = false;

    /// Less what its last shot at each such enemy wastes.
    Weapon Against(float health) const {
        Weapon useful = *this;
        // With a blow of 40 against a health of 100, three shots deal 120, so 100/120 of the
        // damage is useful. The test for 0 keeps steady weapons, and the empty `Weapon` that
        // stands for no turret, out of the division.
        if (blow > 0) useful.damagePerSecond *= health / (std::ceil(health / blow) * blow);
        return useful;
    }

    bool Covers(Vec2 offset) const {
        // Squared lengths are compared with squared radii, which spares a square root for each
        // spot and turret.
        const float distance = Utilities::LengthSquared(offset);
        return distance <= reach * reach && distance >= innerRadius * innerRadius;
    }
};

// `FireRate` divides, so it acts as the seconds between shots; a flame's `Damage` is already a
// rate and is not divided. `PenetrateDamageReduction` is used as the share that is passed on: at
// 0.5 and several targets, a sniper counts 1.25 times its direct damage, and a tesla 0.5 * (1 +
// 0.5 * 2), which is 1 times.
float DamagePerSecond(BulletType bullet, const TurretData& data) {
    const float direct = data.Damage / data.FireRate;
    const float passedOn = data.TargetCount > 1 ? data.PenetrateDamageReduction : 0;
    switch (bullet) {
        case BulletType::Sniper: return direct * (1 + passedOn / 2);
        case BulletType::Tesla: return direct * data.PenetrateDamageReduction * (1 + passedOn * kCrowd);
        case BulletType::Mortar: return direct * kCrowd;
        case BulletType::Shockwave: return direct + data.AoeDamage / data.FireRate * kCrowd;
        case BulletType::Flame: return data.Damage * kCrowd;
        default: return direct;
    }
}

// Level 0 is the turret as it is built. A template with neither a `Shooter` nor a `TimeWarping`
// keeps zero damage and zero slow-down, so building it gains 0 and it is never chosen.
Weapon WeaponOf(const TurretSO& turret, int level) {
    TurretData data;
    TurretSOExtention::LevelUpDataMainNoGarbage(turret, level, data);
    Weapon weapon{.reach = data.Radius + kEnemyRadius, .innerRadius = data.InnerRadius};
    if (const Ref<Shooter> shooter = turret.Template->Get<Shooter>()) {
        weapon.category = shooter->EnemyCategory;
        weapon.damagePerSecond = DamagePerSecond(shooter->BulletType, data);
        // A flame has no single shot to waste, so `Against` must leave its damage alone.
        weapon.blow = shooter->BulletType == BulletType::Flame ? 0 : data.Damage;
        weapon.shootsObstacles = shooter->BulletType != BulletType::Tesla && shooter->BulletType != BulletType::Tar;
        if (shooter->BulletType == BulletType::Tar) weapon.slowDown = data.SlowDownPercent / 2;
    } else if (turret.Template->Get<TimeWarping>()) {
        weapon.category = EnemyCategory::Both;
        weapon.slowDown = data.SlowDownPercent;
    }
    // Bounds the divisor `1 - slowDown` in `Spot::Damage`, which would reach zero at a full stop.
    weapon.slowDown = std::min(weapon.slowDown, TurretSOExtention::kMostSlowDown);
    return weapon;
}

Weapon WeaponOf(const TurretCell& turret) {
    return WeaponOf(*turret.upgrade->Turret, turret.upgrade->Level);
}

/// A path as the enemies of one kind take it.
struct Route {
    struct Spot {
        Vec2 position{};
        float damagePerSecond = 0;
        float slowDown = 0;

        // Damage adds up, but slow-downs do not stack: of 0.3 and 0.5, the spot keeps 0.5.
        void Add(const Weapon& weapon) {
            damagePerSecond += weapon.damagePerSecond;
            slowDown = std::max(slowDown, weapon.slowDown);
        }
        // A slowed enemy stays longer under fire. At a slow-down of 0.5 it takes twice the time to
        // pass, so 10 a second counts as 20.
        float Damage() const { return damagePerSecond / (1 - slowDown); }
    };

    int path = 0;
    // Points into `EnemyECS::enemyProps`, and its address tells one kind from another in `Expect`.
    const EnemyProp* enemy = nullptr;
    /// The health that will come along it, the fast and the early counting for more.
    float threat = 0;
    std::vector<Spot> spots{};
};

// `along` is a length from the path's start, in the same measure as the tunnel's ends. Both
// comparisons are strict, so a spot exactly at a tunnel's mouth still counts as open.
bool IsInTunnel(int path, float along) {
    return std::ranges::any_of(LevelManager::Instance->Config->Layout.TunnelsInfo.Tunnels, [&](const PathSpan& tunnel) {
        return tunnel.PathId == Waypoint::GetPathIndex(path) && along > tunnel.StartPoint && along < tunnel.EndPoint;
    });
}

// Samples the path at even steps and drops the spots inside tunnels, so that covering a tunnel
// earns nothing.
std::vector<Route::Spot> SpotsAlong(int path) {
    std::vector<Route::Spot> spots;
    const int first = EnemyECS::GetPointIndex(path);
    float along = 0;
    float corner = 0;
    for (int point = 1; point < SizeOf(Waypoint::Waypoints.at(path)->Points); ++point) {
        const Vec2 from = EnemyECS::GetPosition(first + point - 1);
        const Vec2 to = EnemyECS::GetPosition(first + point);
        // `along` is not reset at a corner, so the spacing stays even across it. Legs of 1.2 and 1
        // give spots at 0, 0.5, 1, 1.5 and 2, the fourth lying 0.3 of the way into the second leg.
        // A leg of no length is passed over without dividing by it.
        const float length = glm::distance(from, to);
        // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): it walks a length, not a count.
        for (; along < corner + length; along += kSpacing) {
            if (!IsInTunnel(path, along)) spots.push_back({glm::mix(from, to, (along - corner) / length)});
        }
        corner += length;
    }
    return spots;
}

/// The routes of the coming waves, and how the standing turrets hold them.
class Defence {
public:
    // The routes must be complete before the turrets are placed, because `Place` only adds to
    // routes that exist.
    Defence() {
        const std::vector<Wave>& waves = LevelManager::Instance->Config->Waves;
        // Between waves the count starts at the wave to come, otherwise at the one that is
        // running.
        const int next = WaveSpawner::Instance->CurrentWaveIndex() + (WaveSpawner::Instance->IsBetweenWaves() ? 1 : 0);
        float urgency = 1;
        for (int wave = next; wave < next + kWavesAhead && IsIndexOf(waves, wave); ++wave, urgency /= 3) {
            for (const Attack& attack : waves[wave].Attacks) Expect(attack, urgency);
        }
        for (const Ref<TurretCell>& turret : TurretCell::AvailableTurrets) {
            if (turret->isPlayer1) Place(turret->Center(), WeaponOf(*turret));
        }
    }

    /// Of having `added` there in place of `removed`. Each doubling of a route's damage is worth the same.
    float Gain(Vec2 position, const Weapon& added, const Weapon& removed = {}) const {
        float gain = 0;
        for (const Route& route : _routes) {
            // A route whose enemies the added weapon cannot hit is left out altogether.
            if (!Overlaps(route.enemy->category, added.category)) continue;
            const Weapon gained = added.Against(route.enemy->baseHealth);
            const Weapon lost = removed.Against(route.enemy->baseHealth);
            float before = kTokenDamage;
            float after = kTokenDamage;
            // Each spot is copied, so trying a purchase leaves the standing defence as it was for
            // the next trial.
            for (Route::Spot spot : route.spots) {
                before += spot.Damage();
                // Takes off exactly what `Place` put on, so `removed` must be the standing turret
                // at its present level. Its slow-down stays in the spot, since a maximum does not
                // tell which turret gave it.
                if (lost.Covers(spot.position - position)) spot.damagePerSecond -= lost.damagePerSecond;
                if (gained.Covers(spot.position - position)) spot.Add(gained);
                after += spot.Damage();
            }
            // If the damage along a route goes from 100 to 200, or from 1000 to 2000, the gain is
            // the same 0.69 times its threat. A strong route therefore needs far more added damage
            // to earn as much as a weak one.
            gain += route.threat * std::log(after / before);
        }
        return gain;
    }

private:
    void Expect(const Attack& attack, float urgency) {
        // Followers are counted before the path is tested, so they still count when their leader's
        // own path is not walkable. They share its wave's urgency.
        for (const Attack& follower : attack.subWaves) Expect(follower, urgency);
        const int path = Waypoint::GetWayPointIndex(attack.WaypointIndex);
        if (!EnemyECS::IsWalkable(path)) return;
        const EnemyProp& enemy = EnemyECS::enemyProps.at(static_cast<size_t>(attack.EnemyType));
        auto route = std::ranges::find_if(
            _routes, [&](const Route& known) { return known.path == path && known.enemy == &enemy; });
        // Groups of one kind on one path share a route. The insertion may move the vector's
        // storage, so the iterator it returns must replace the old one.
        if (route == _routes.end()) route = _routes.insert(route, {path, &enemy, 0, SpotsAlong(path)});
        const float weight = enemy.category == EnemyCategory::Aircraft ? kAirWeight : 1;
        // Ten aircraft with health 50 and speed 2 in the second wave ahead add 1/3 * 2 * 10 * 50 *
        // 2, about 667.
        route->threat += urgency * weight * static_cast<float>(attack.Count) * enemy.baseHealth * enemy.speed;
    }

    void Place(Vec2 position, const Weapon& weapon) {
        for (Route& route : _routes) {
            if (!Overlaps(route.enemy->category, weapon.category)) continue;
            const Weapon useful = weapon.Against(route.enemy->baseHealth);
            for (Route::Spot& spot : route.spots) {
                if (useful.Covers(spot.position - position)) spot.Add(useful);
            }
        }
    }

    std::vector<Route> _routes;
};

/// Of the turrets that would turn to the obstacle; 0 if one of them is needed for the enemy.
float SpareDamagePerSecond(const ObstacleCell& obstacle) {
    float damage = 0;
    for (const Ref<TurretCell>& turret : TurretCell::AvailableTurrets) {
        if (!turret->isPlayer1) continue;
        const Weapon weapon = WeaponOf(*turret);
        const float distance = glm::distance(turret->Center(), obstacle.Center()) - kObstacleRadius;
        // `distance` runs to the obstacle's edge, so the enemy's radius is taken out of `reach`
        // again.
        if (!weapon.shootsObstacles || distance > weapon.reach - kEnemyRadius || distance < weapon.innerRadius)
            continue;
        // A single busy turret within range of the obstacle rules it out, however many others are
        // idle, because the zero makes its worth 0 in `ChooseObstacle`.
        if (EnemyECS::Side(true).Foremost(turret->Center(), weapon.reach + kWarningDistance, 0, weapon.category) >= 0)
            return 0;
        damage += weapon.damagePerSecond;
    }
    return damage;
}

}  // namespace

// Returns an empty reference when no obstacle has a worth above 0; of equals, the first found
// stays.
Ref<ObstacleCell> ChooseObstacle() {
    Ref<ObstacleCell> best;
    float bestWorth = 0;
    for (const Ref<ObstacleCell>& obstacle : ObstacleCell::AvailableObstacles) {
        const Ref<ObstacleDamageable> health = obstacle->Get<ObstacleDamageable>();
        if (!health || obstacle->Get<TurretCell>()) continue;
        if (obstacle->Get<BossObstacle>() && !ChainObstacle::chainObstacles.empty()) continue;
        // This is the reward per second of shooting: a value of 50 behind a health of 100, under
        // 20 damage a second, is worth 10.
        const float worth = static_cast<float>(health->Value) * SpareDamagePerSecond(*obstacle) / health->CurrentHealth;
        if (worth <= bestWorth) continue;
        best = obstacle;
        bestWorth = worth;
    }
    return best;
}

// The result may cost more than the player has, as soon as one turret stands; the caller must
// compare `price` with the money. For a new turret `button` and `cell` are set, for an upgrade
// `turret` alone.
std::optional<Purchase> ChoosePurchase() {
    const Defence defence;
    std::optional<Purchase> best;
    float bestWorth = 0;
    const auto consider = [&](const Purchase& purchase, float gain) {
        // Without a turret nothing is earned, so there is no saving up.
        if (TurretCell::AvailableTurrets.empty() && purchase.price > LevelManager::Instance->Config->Money) return;
        // A gain of 600 for 100 is worth 6 and beats a gain of 900 for 200, worth 4.5. The price
        // is raised to at least 1, so that something free does not divide by zero.
        const float worth = gain / static_cast<float>(std::max(purchase.price, 1));
        if (worth <= bestWorth) return;
        best = purchase;
        bestWorth = worth;
    };

    for (const Ref<EmptyCellContextMenuButton>& button : EmptyCellContextMenu::Instance->Buttons()) {
        if (!button->IsAllowed()) continue;
        const Weapon weapon = WeaponOf(*button->Turret, 0);
        for (const Ref<EmptyCell>& cell : EmptyCell::AvailableEmpties) {
            if (cell->IsReadOnly) continue;
            consider({.price = button->Turret->Price, .button = button, .cell = cell},
                     defence.Gain(cell->Center(), weapon));
        }
    }
    for (const Ref<TurretCell>& cell : TurretCell::AvailableTurrets) {
        const Ref<BaseTurretUpgrade> turret = cell->upgrade;
        if (!cell->isPlayer1 || cell->IsReadOnly || cell->IsAddWithVideo() || !turret->isClickable) continue;
        if (TurretTrade::NextLevelOf(*turret) != TurretTrade::NextLevel::ForSale) continue;
        // The present level is passed as `removed`, so that an upgrade is credited with the
        // difference and not with the whole turret.
        consider({.price = turret->Value, .turret = turret},
                 defence.Gain(cell->Center(), WeaponOf(*turret->Turret, turret->Level + 1),
                              WeaponOf(*turret->Turret, turret->Level)));
    }
    return best;
}

bool HasReachedWave(int wave) {
    const WaveSpawner& spawner = *WaveSpawner::Instance;
    // The index counts from 0 and `wave` from 1, so wave 3 is reached at index 2. The answer turns
    // false in each pause between waves and true again in later waves.
    return wave > 0 && spawner.GetCurrentWaveIndex() + 1 >= wave && !spawner.IsBetweenWaves();
}

}  // namespace redoubt::drive
