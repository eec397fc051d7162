/*
 * Describes the running match as one JSON object, gathered from the level's config, the wave
 * spawner, the clock and the static lists of what stands on the board. ListOf walks such a list
 * and hands each thing to a function that describes it, and At adds the place. The turrets are
 * walked four times, for facts, damage, reload and reach, so the same position in those four lists
 * means the same turret.
 */
#include "combat/turrets/turret_cell.h"
#include "combat/turrets/turret_logic.h"
#include "combat/turrets/turret_so.h"
#include "combat/upgrades/base_turret_upgrade.h"
#include "level/board/empty_cell.h"
#include "level/board/obstacle_cell.h"
#include "level/clock/tickmanager.h"
#include "level/damage/obstacle_damageable.h"
#include "level/enemies/enemy_ecs.h"
#include "level/match/level_manager.h"
#include "level/waves/wave_spawner.h"
#include "records/level_data.h"
#include "tools/drive/command.h"

namespace redoubt::drive {
namespace {

/// The place is one that `touch` takes.
Json At(Vec2 place, Json::Members facts = {}) {
    facts.emplace_back("x", place.x);
    facts.emplace_back("y", place.y);
    return facts;
}

// Each entry is dereferenced without a test, so the lists must hold no null. The order of the list
// is kept.
Json ListOf(const auto& things, auto describe) {
    Json::Array list;
    for (const auto& thing : things) list.push_back(describe(*thing));
    return list;
}

Json EnemyFacts(const EnemyVar& enemy) {
    return At(enemy.pos, {{"type", NameOf(enemy.Type())}, {"health", enemy.health}});
}

Json TurretFacts(const TurretCell& turret) {
    // Levels count from 0 in the upgrade and from 1 in the answer, so a turret at Level 0 is shown
    // as level 1.
    return At(turret.Position(), {{"name", turret.upgrade->Turret->Name()}, {"level", turret.upgrade->Level + 1}});
}

/// A shot's, after what the run's cards and boosts have added; null for a turret that does not fire.
Json TurretDamage(const TurretCell& turret) {
    return turret.turretLogic ? Json(turret.turretLogic->Data().Damage) : Json();
}

/// Seconds between a turret's shots; null for one that does not fire.
Json TurretReload(const TurretCell& turret) {
    return turret.turretLogic ? Json(turret.turretLogic->Data().FireRate) : Json();
}

/// What its ring shows.
Json TurretReach(const TurretCell& turret) {
    return Json(turret.upgrade->GetRadius());
}

Json ObstacleFacts(const ObstacleCell& obstacle) {
    const Ref<ObstacleDamageable> body = obstacle.Get<ObstacleDamageable>();
    // An obstacle without a damageable body counts as undamaged, as does one at full health.
    return At(obstacle.Center(), {{"damaged", body && body->CurrentHealth < body->MaxHealth}});
}

const LookSection kMatch("match", [] {
    // Both are read below, so the answer is null until both exist.
    if (!LevelManager::Instance || !WaveSpawner::Instance) return Json();
    const LevelData& level = *LevelManager::Instance->Config;
    // The wave is shown counting from 1: index 4 of 10 waves reads as wave 5 of 10.
    return Json(Json::Members{
        {"level", level.Name},
        {"hearts", int{level.Health}},
        {"money", level.Money},
        {"wave", WaveSpawner::Instance->GetCurrentWaveIndex() + 1},
        {"waves", level.Waves.size()},
        {"speed", Tickmanager::PlaybackSpeed()},
        {"tick", Tickmanager::Tick},
        {"enemies", ListOf(EnemyECS::enemyList, EnemyFacts)},
        {"turrets", ListOf(TurretCell::AvailableTurrets, TurretFacts)},
        {"damage", ListOf(TurretCell::AvailableTurrets, TurretDamage)},
        {"reload", ListOf(TurretCell::AvailableTurrets, TurretReload)},
        {"reach", ListOf(TurretCell::AvailableTurrets, TurretReach)},
        {"cells", ListOf(EmptyCell::AvailableEmpties, [](const EmptyCell& cell) { return At(cell.Center()); })},
        {"obstacles", ListOf(ObstacleCell::AvailableObstacles, ObstacleFacts)},
    });
});

}  // namespace
}  // namespace redoubt::drive
