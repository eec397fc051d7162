/*
 * Decides whether the bot saves or spends, and on which defensive tower. CheckFutureOnWaveSimple
 * forecasts the bot's current wave against its guns, sets the state and fills or clears
 * towerQueue. SpendMoney takes the front of that queue once there is money for it, has
 * CreateOrUpgrade carry it out, and runs the forecast again. All road scores are read at
 * waypointIndex, the bot's own path.
 */
#include <algorithm>

#include "app/utilities/utilities.h"
#include "combat/turrets/shooter.h"
#include "combat/turrets/turret_cell.h"
#include "combat/turrets/turret_so.h"
#include "combat/upgrades/base_turret_upgrade.h"
#include "engine/scene/random.h"
#include "level/board/empty_cell.h"
#include "level/board/obstacle_cell.h"
#include "level/clock/tickmanager.h"
#include "level/enemies/enemy_ecs.h"
#include "level/markers/obstacle_pointer.h"
#include "level/match/level_manager.h"
#include "level/waves/wave_spawner.h"
#include "modes/duel/bot/ai.h"
#include "modes/duel/bot/forecast.h"
#include "modes/duel/bot/survey.h"

namespace redoubt {
namespace {

/// Until the board holds this many turrets, the bot keeps that far from its entry.
constexpr int kOpeningTurrets = 3;
// Compared with a squared length, so the distance itself is about 6.3.
constexpr float kOpeningDistanceSquared = 40;

// The turret must have a shooter. The piercing share is the aligned part of the road: a
// sniperScore of 3 on a road of 6 gives 0.5. With no road the share is 0, which avoids a division
// by zero.
Forecast::Gun GunOf(const TurretCell& turret, int path) {
    const TurretData& numbers = turret.shooter->Data();
    const auto road = static_cast<float>(RoadCoveredBy(turret, path));
    return {.road = road,
            .damage = numbers.Damage,
            .reload = numbers.FireRate,
            .pierces = turret.shooter->BulletType == BulletType::Sniper,
            .piercingShare = road > 0 ? static_cast<float>(turret.sniperScore.at(path)) / road : 0,
            .piercingFactor = numbers.PenetrateDamageReduction};
}

// The speed is converted because the forecast reckons in seconds.
Forecast::File FileOf(const Attack& attack) {
    const EnemyProp& kind = EnemyECS::enemyProps.at(static_cast<size_t>(attack.EnemyType));
    return {attack.Count, kind.baseHealth, Utilities::PerSecond(kind.speed), attack.Interval};
}

// A tower that is neither machine gun nor cannon is scored by sniperScore, which counts only the
// road that runs in line with the cell.
const std::vector<int>& ScoresFor(Towers tower, const EmptyCell& cell) {
    return tower == Towers::Mg ? cell.mgRange : tower == Towers::Cannon ? cell.cannonRange : cell.sniperScore;
}

/// Null before the bot's first wave.
const Wave* BotsWave() {
    const Ref<WaveSpawner> waves = WaveSpawner::Instance;
    return waves && waves->CurrentWaveIndex(false) >= 0 ? &waves->CurrentWave(false) : nullptr;
}

}  // namespace

void AI::CheckFutureOnWaveSimple(int /*waveIndex*/) {
    if (!BotsWave()) return;
    std::vector<Forecast::Gun> guns;
    for (const Ref<TurretCell>& turret : TurretCell::AvailableTurrets) {
        // Guns in attackList are left out, as they were placed against the player's turrets and
        // not for the road.
        if (!turret->isPlayer1 && turret->shooter && std::ranges::count(attackList, turret) == 0)
            guns.push_back(GunOf(*turret, waypointIndex));
    }
    // Each group is judged by itself against all the guns; fire spent on one group is not taken
    // off the next.
    const bool holds = std::ranges::all_of(BotsWave()->Attacks,
                                           [&](const auto& group) { return Forecast::KillsAll(guns, FileOf(group)); });
    state = holds ? MachineState::save : MachineState::spend;
    // Clearing drops the towers still waiting, so nothing stale is bought when the state turns
    // back to spending.
    holds ? towerQueue.clear() : fillQueue();
}

void AI::fillQueue() {
    if (BotsWave()) towerQueue.push_back(Forecast::AnswerTo(*BotsWave()));
}

void AI::SpendMoney() {
    if (state == MachineState::save || Tickmanager::rollback || towerQueue.empty()) return;
    fillQueue();
    const Towers wanted = towerQueue.front();
    // Too little money leaves the wanted tower at the front, to be tried again on the next call.
    if (LevelManager::Instance->Money2 < KindOf(wanted)->Price) return;
    // Has to come before the forecast below, which may clear the queue.
    towerQueue.pop_front();
    CreateOrUpgrade(wanted);
    // The purchase may have been enough. If so, this switches to saving; if not, it queues another
    // answer to the wave.
    CheckFutureOnWaveSimple(0);
}

// An upgrade is preferred, and a new turret is built only when no turret of the kind may be
// upgraded. The wait restarts even if neither is possible.
void AI::CreateOrUpgrade(Towers tower) {
    createTimer = createCooldown;
    ObstaclePointer::Instance->Close2(ObstaclePointer::Cell2);
    if (const Ref<TurretCell> turret = BestToUpgrade(tower)) return Upgrade(*turret);
    if (const auto places = BestDefencePlaces(tower); !places.empty()) Build(tower, Random::Game().Pick(places));
}

Ref<TurretCell> AI::BestToUpgrade(Towers tower) const {
    Ref<TurretCell> best;
    for (const Ref<TurretCell>& turret : TurretCell::AvailableTurrets) {
        if (turret->isPlayer1 || turret->upgrade->Turret->Name() != KindOf(tower)->Name() || !MayUpgrade(*turret))
            continue;
        // Prefers the turret with the most road in reach; on a tie the earlier one stays.
        if (!best || turret->shooterScore.at(waypointIndex) > best->shooterScore.at(waypointIndex)) best = turret;
    }
    return best;
}

std::vector<Ref<EmptyCell>> AI::BestDefencePlaces(Towers tower) const {
    const bool isOpening = SizeOf(TurretCell::AvailableTurrets) < kOpeningTurrets;
    const int leeway = tower == Towers::Sniper ? 1 : 0;
    std::vector<Ref<EmptyCell>> places;
    int best = 0;
    for (const Ref<EmptyCell>& cell : EmptyCell::AvailableEmpties) {
        // Cells under the player's fire are ruled out however good their road is.
        if ((cell->obstacle && cell->obstacle->IsActive()) || cell->damagePerSecondPlayer1 > kNoDanger) continue;
        if (isOpening && Utilities::LengthSquared(cell->Position() - startingPos->Position()) < kOpeningDistanceSquared)
            continue;
        const int score = ScoresFor(tower, *cell).at(waypointIndex);
        if (score > best) places.clear();
        best = std::max(best, score);
        // With a best so far of 5, a later cell that scores 4 is still kept for a sniper, but not
        // for the other towers.
        if (score >= best - leeway) places.push_back(cell);
    }
    return places;
}

}  // namespace redoubt
