/*
 * Runs abilities that strike turrets while the match stands still. `Init` holds the match,
 * `Update` lets a lead-in pass and then acts, and `End` releases it, so an ability that holds the
 * match has to reach `End`. The seconds given to `Update` must come from a clock that the hold
 * does not stop, or the lead-in would never pass.
 */
#include "level/waves/wave_ability.h"

#include "app/pools/pool_manager.h"
#include "app/pools/pool_object_manager.h"
#include "base/numbers.h"
#include "combat/cell_menus/turret_cell_context_menu.h"
#include "combat/turrets/turret_cell.h"
#include "combat/turrets/turret_logic.h"
#include "engine/scene/random.h"
#include "level/clock/tickmanager.h"
#include "level/enemies/enemy_manager.h"
#include "level/waves/wave_spawner.h"
#include "modes/endless/rouge_manager.h"

namespace redoubt {
namespace {

constexpr float kLeadInSeconds = 1;
constexpr float kSecondsPerStrike = 0.5f;

void HoldMatch(bool isHeld) {
    Tickmanager::SetAdditionalPlaybackSpeed("WaveAbility", isHeld ? 0 : 1);
    if (RougeManager::Instance && RougeManager::Instance->blocker) RougeManager::Instance->blocker->SetActive(isHeld);
}

/// The alarm belongs to the turret, so it outlasts the ability, and is dropped if the turret is sold.
void SleepUntilNextWave(Ref<TurretLogic> turret) {
    turret->Deactivate();
    WaveSpawner::OnWaveStarted.Connect(turret->Activation(), [turret] {
        // Wakes the turret once; later waves must not activate it again.
        WaveSpawner::OnWaveStarted.Disconnect(turret->Activation());
        turret->Activate();
    });
}

}  // namespace

void WaveAbility::Init() {
    isEnded = false;
    initTimer = kLeadInSeconds;
    HoldMatch(true);
}

void WaveAbility::End() {
    isEnded = true;
    HoldMatch(false);
}

// The call that uses up the rest still counts as lead-in: in steps of 0.4 the first three return
// true and the fourth false.
bool WaveAbility::IsLeadingIn(float seconds) {
    if (initTimer <= 0) return false;
    initTimer -= seconds;
    return true;
}

void DestroyWaveAbility::Init() {
    // Without strikes to make, the match is not held.
    if (count <= 0) return;
    WaveAbility::Init();
    // Picks from a copy, so the live list is untouched and no turret is chosen twice. With a count
    // of 5 and 3 turrets, all 3 are taken.
    std::vector<Ref<TurretCell>> spared = TurretCell::AvailableTurrets;
    while (SizeOf(selectedTurrets) < count && !spared.empty()) {
        const auto picked = spared.begin() + Random::Game().Range(0, SizeOf(spared));
        selectedTurrets.push_back(
            {*picked, PoolObjectManager::GetObject(PoolIds::TARGET_TEMPLATE, (*picked)->Center())});
        spared.erase(picked);
    }
}

void DestroyWaveAbility::Update(float seconds) {
    if (isEnded) return;
    // Comes before the lead-in, so a board without turrets is released at the first update.
    if (index >= SizeOf(selectedTurrets)) return End();
    if (IsLeadingIn(seconds)) return;
    timer += seconds;
    // Strikes fall 0.5, 1 and 1.5 seconds after the lead-in, at most one per call, so a long step
    // spreads the overdue ones over the next calls.
    if (static_cast<float>(index + 1) * kSecondsPerStrike <= timer) Strike(selectedTurrets[index++]);
}

void DestroyWaveAbility::Strike(const Victim& victim) {
    // The marker goes back even if its turret has gone since it was chosen.
    PoolObjectManager::BackToPool(victim.target);
    if (!victim.turret || !victim.turret->IsRunning()) return;
    PoolManager::Show(EnemyManager::GetWaveAbilityConfig().ExplosionTemplate, victim.turret->Center());
    TurretCellContextMenu::RemoveTurretReal(victim.turret);
}

void SleepByTypeWaveAbility::Init() {
    WaveAbility::Init();
    for (const Ref<TurretCell>& cell : TurretCell::AvailableTurrets) {
        if (cell->turretLogic->turretType == turretType) _turretLogics.push_back(cell->turretLogic);
    }
}

void SleepByTypeWaveAbility::Update(float seconds) {
    if (isEnded || IsLeadingIn(seconds)) return;
    for (const Ref<TurretLogic>& turret : _turretLogics) {
        // Checked again, as a turret may have gone during the lead-in.
        if (turret && turret->IsRunning()) SleepUntilNextWave(turret);
    }
    End();
}

}  // namespace redoubt
