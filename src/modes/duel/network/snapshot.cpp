/*
 * Copies the running duel into a Snapshot and prints one as text. Capture gathers both sides, the
 * turrets, obstacles, power-ups and shots from the global state of the level, so the level manager
 * and the wave spawner must exist by then. Dump reads the snapshot alone, but the enemies in it
 * are shared with the match, so their text shows them as they are when Dump is called, not as they
 * were at the capture.
 */
#include "modes/duel/network/snapshot.h"

#include <fmt/core.h>

#include "combat/power_ups/power_up_base.h"
#include "combat/power_ups/power_up_status_ui.h"
#include "combat/upgrades/base_turret_upgrade.h"
#include "level/board/obstacle_cell.h"
#include "level/clock/tickmanager.h"
#include "level/damage/base_damageable.h"
#include "level/enemies/enemy_ecs.h"
#include "level/markers/obstacle_pointer.h"
#include "level/match/level_manager.h"
#include "level/waves/wave_spawner.h"
#include "records/level_data.h"

namespace redoubt {
namespace {

// The player's health and money come from the match's Config, the opponent's from fields of the
// match itself.
SideSnap CaptureSide(bool isPlayer1) {
    const LevelManager& match = *LevelManager::Instance;
    const auto& waves = WaveSpawner::Instance->StateOf(isPlayer1);
    SideSnap side{.enemyList = EnemyECS::Side(isPlayer1).List(),
                  .health = isPlayer1 ? match.Config->Health : match.Health2,
                  .money = isPlayer1 ? match.Config->Money : match.Money2,
                  .currentWaveIndex = waves.currentWaveIndex,
                  .isStarted = waves.isStarted,
                  .remainedEnemy = waves.remainedEnemy,
                  .startTimer = waves.startTimer,
                  .pointer = isPlayer1 ? ObstaclePointer::Cell : ObstaclePointer::Cell2};
    // The four lists grow together, so one index means the same slot in each of them.
    for (const auto& slot : waves.slots) {
        side.spawnedEnemyCount.push_back(slot.spawnedEnemyCount);
        side.delayTimer.push_back(slot.delayTimer);
        side.intervalTimer.push_back(slot.intervalTimer);
        side.isNotFirstEnemy.push_back(slot.isNotFirstEnemy);
    }
    return side;
}

TurretSnap CaptureTurret(const TurretCell& turret) {
    const Ref<BaseDamageable> damageable = turret.Get<BaseDamageable>();
    TurretSnap snap{.isPlayer1 = turret.isPlayer1,
                    .index = turret.index,
                    .level = turret.upgrade->Level,
                    .type = turret.type,
                    .pos = turret.Position(),
                    .turretSo = turret.upgrade->Turret,
                    .health = damageable ? damageable->CurrentHealth : 0};
    // Without a shooter the snap keeps its defaults, a head pointing to (0, 1) and a countdown of
    // 0.
    if (turret.shooter) {
        snap.q = turret.shooter->q;
        snap.shootCountDown = turret.shooter->shootCountDown;
    }
    return snap;
}

std::vector<PowerupTimerSnap> CaptureBar() {
    std::vector<PowerupTimerSnap> bar;
    // A scene without the bar gives an empty list, not an error.
    if (!PowerUpStatusUI::Instance) return bar;
    const PowerUpStatusUI& status = *PowerUpStatusUI::Instance;
    const auto charged = status.GetAvailibility();
    const auto recharges = status.GetRechargeCount();
    // The countdowns set the order and length of the result. A name absent from the other two maps
    // counts as not charged, with no recharges used.
    for (const auto& [name, countdown] : status.GetCurrentState()) {
        bar.push_back({.RechargeUsedCount = recharges.ValueOr(name, 0),
                       .isActive = charged.ValueOr(name, false),
                       .countdown = countdown});
    }
    return bar;
}

// Two shots under the heading "shoots" give an empty line, "shoots:", "0:", the first text, "1:"
// and the second text. With no records just the heading is left.
std::string Numbered(std::string_view heading, const auto& records, auto textOf) {
    std::string text = fmt::format("\n{}:\n", heading);
    for (size_t index = 0; index < records.size(); ++index)
        text += fmt::format("{}:\n{}\n", index, textOf(records[index]));
    return text;
}

// For the label isStarted with true and false this prints isStarted=true, then isStarted2=false;
// the 2 marks the opponent.
template <class T>
std::string OfBothSides(const Snapshot& snapshot, std::string_view label, T SideSnap::*value) {
    return fmt::format("{0}={1}\n{0}2={2}\n", label, snapshot.sides[0].*value, snapshot.sides[1].*value);
}

// Members that are lists come here and not to the overload above, because this template is the
// more specialised match.
template <class T>
std::string OfBothSides(const Snapshot& snapshot, std::string_view label, std::vector<T> SideSnap::*values) {
    std::string text;
    for (const int side : {0, 1}) {
        text += fmt::format("{}{}:\n", label, side == 0 ? "" : "2");
        // T is spelled out and taken by value because a vector of bool hands out proxies, which
        // become a plain bool here.
        for (const T value : snapshot.sides[side].*values) text += fmt::format("{}\n", value);
    }
    return text;
}

}  // namespace

std::string TurretSnap::toString() const {
    // An angle of 90 prints as 0 for the player's turret and as 180 for the opponent's. The sum is
    // not brought back into one turn: 270 on an opponent's turret prints as 360.
    const float angle = AngleOf(q) - 90 + (isPlayer1 ? 0.0f : 180.0f);
    return fmt::format("\tlevel:{}\n\tq:{}\n\tshootCountDown:{}\n\tpos:({}, {})\n", level, angle, shootCountDown, pos.x,
                       pos.y);
}

// The same Snapshot can be captured into repeatedly, so the lists filled by push_back are cleared
// first, while the others are replaced by assignment. The inputs stay untouched, because they
// build up over the match and cannot be read back from the board.
void Snapshot::Capture() {
    frame = Tickmanager::frame;
    sides = {CaptureSide(true), CaptureSide(false)};
    turrets.clear();
    for (const Ref<TurretCell>& turret : TurretCell::AvailableTurrets) turrets.push_back(CaptureTurret(*turret));
    changedObstacles = ObstacleDamageable::Changed;
    disabledObstacles = ObstacleDamageable::Disabled;
    powerups.clear();
    for (const Ref<PowerUpBase>& powerUp : PowerUpBase::powerups) {
        powerups.push_back({.isPlayer1 = powerUp->isPlayer1,
                            .timer = powerUp->timer,
                            .info = powerUp->myConfig,
                            .pos = powerUp->Position()});
    }
    powerupTimers = CaptureBar();
    shoots = Shooter::shoots;
}

// The sides' money and health, the obstacles and the power-ups are not printed, so two equal dumps
// do not prove that the snapshots are equal.
std::string Snapshot::Dump() const {
    const auto enemyText = [](const auto& enemy) { return enemy->toString(); };
    const auto shotText = [](const ShootSnap& shot) {
        return fmt::format("\ttick:{}\n\tisPlayer1:{}\n\ttargetIndex:{}\n", shot.tick, shot.isPlayer1,
                           shot.targetIndex);
    };
    return Numbered("self enemies", sides[0].enemyList, enemyText) +
           Numbered("opponent enemies", sides[1].enemyList, enemyText) +
           Numbered("turrets", turrets, [](const TurretSnap& turret) { return turret.toString(); }) +
           "\nbullets:\n\nmortarbullets:\n" + Numbered("shoots", shoots, shotText) + "\nwave spawner:\n" +
           OfBothSides(*this, "isStarted", &SideSnap::isStarted) +
           OfBothSides(*this, "remained enemies", &SideSnap::remainedEnemy) +
           OfBothSides(*this, "start timer", &SideSnap::startTimer) +
           OfBothSides(*this, "delay timer", &SideSnap::delayTimer) +
           OfBothSides(*this, "interval timer", &SideSnap::intervalTimer) +
           OfBothSides(*this, "isNotFirstEnemy", &SideSnap::isNotFirstEnemy) +
           fmt::format("\nInput Count={}", inputs.size());
}

}  // namespace redoubt
