#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "combat/power_ups/power_up_so.h"
#include "combat/turrets/shooter.h"
#include "combat/turrets/turret_cell.h"
#include "level/damage/obstacle_damageable.h"
#include "modes/duel/network/network_inputs.h"

namespace redoubt {

struct TurretSnap {
    bool isPlayer1 = true;
    /// Its name in the moves (`TurretCell::index`).
    int index = 0;
    int level = 0;
    TowerType type = TowerType::shooter;
    /// Where a shooter's head points.
    Vec2 q{0, 1};
    float shootCountDown = 0;
    Vec2 pos{};
    Asset<TurretSO> turretSo;
    /// A duel's turret is an obstacle too, which the other side shoots at.
    float health = 0;

    std::string toString() const;
};

struct PowerupSnap {
    bool isPlayer1 = true;
    /// Ticks left.
    float timer = 0;
    Asset<PowerUpSO> info;
    Vec2 pos{};
};

/// A button of the power-up bar.
struct PowerupTimerSnap {
    int RechargeUsedCount = 0;
    bool isActive = false;
    /// Ticks until it is charged.
    float countdown = 0;
};

/// What each side of the duel has for itself.
struct SideSnap {
    /// The records themselves, which go on changing.
    std::vector<std::shared_ptr<EnemyVar>> enemyList;
    int health = 0;
    int money = 0;
    int currentWaveIndex = 0;
    bool isStarted = false;
    int remainedEnemy = -1;
    float startTimer = 0;
    // By the attack's place in its wave.
    std::vector<int> spawnedEnemyCount;
    std::vector<float> delayTimer;
    std::vector<float> intervalTimer;
    std::vector<bool> isNotFirstEnemy;
    /// The marked obstacle, if any.
    Ref<ObstacleCell> pointer;
};

/// A networked duel at one frame, without the bullets in flight.
struct Snapshot {
    uint32_t frame = 0;
    /// The player's, then the opponent's.
    std::array<SideSnap, 2> sides;
    std::vector<TurretSnap> turrets;
    std::vector<ObstacleDamageable::IndexValue> changedObstacles;
    std::vector<int> disabledObstacles;
    /// On the board, in the order they were placed.
    std::vector<PowerupSnap> powerups;
    /// In the bar's order.
    std::vector<PowerupTimerSnap> powerupTimers;
    std::vector<ShootSnap> shoots;
    /// All of the match that have run or have come too late.
    NetworkInputList inputs;

    /// Takes everything but the inputs from the running match.
    void Capture();
    /// For a person who compares two clients.
    std::string Dump() const;
};

}  // namespace redoubt
