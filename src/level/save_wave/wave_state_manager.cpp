/*
 * Keeps two records of a match. `FirstState` gathers the changes to the board as they happen, and
 * `SetSecondState` joins them with the current money, health and power-ups into `SecondState`.
 * Saving hands out `SecondState`, while loading puts a snapshot into both, so that later changes
 * add to it.
 */
#include "level/save_wave/wave_state_manager.h"

#include <algorithm>

#include "app/analytics/log_manager.h"
#include "base/numbers.h"
#include "combat/power_ups/power_up_status_ui.h"
#include "level/damage/obstacle_damageable.h"
#include "level/match/level_manager.h"
#include "records/level_data.h"
#include "state/game_state_manager.h"

namespace redoubt {

namespace {

// With 10 waves the indices 0 to 9 pass and 10 gives null, as does a null snapshot.
const WaveState* IfPlayable(const WaveState* state) {
    return state && state->WaveIndex >= 0 && state->WaveIndex < SizeOf(LevelManager::Instance->Config->Waves) ? state
                                                                                                              : nullptr;
}

bool GoOnFrom(const WaveState* state) {
    if (!state) return false;
    // Comes before `SaveRevive`, which reads `SecondState`.
    WaveStateManager::FirstState = WaveStateManager::SecondState = *state;
    WaveStateManager::SaveRevive();
    return true;
}

}  // namespace

void WaveStateManager::RemoveCreatedTurret(const std::string& turretName) {
    // Drops all upgrades under this name; any left behind would go to a later turret of the same
    // name on replay.
    std::erase(FirstState.TurretUpgrade, turretName);
    std::vector<CreatedTurretInfo>& turrets = FirstState.CreatedTurret;
    const auto built = std::ranges::find(turrets, turretName, &CreatedTurretInfo::TurretName);
    if (built != turrets.end()) turrets.erase(built);
}

void WaveStateManager::SetSecondState(int waveIndex) {
    const LevelData& level = *LevelManager::Instance->Config;
    // The lists are copied, so changes made during the wave stay out of its snapshot. What is not
    // named here starts empty, so no obstacle health is carried over from the previous wave.
    SecondState = {.Money = level.Money,
                   .WaveIndex = waveIndex,
                   .Health = level.Health,
                   .RemovedObstacle = FirstState.RemovedObstacle,
                   .CreatedTurret = FirstState.CreatedTurret,
                   .TurretUpgrade = FirstState.TurretUpgrade,
                   .AddTowerUsedCount = level.AddTowerUsedCount};
    for (const Ref<ObstacleDamageable>& obstacle : ObstacleDamageable::AllObstacles) {
        // An obstacle missing from the map is taken as undamaged on replay.
        if (!obstacle || !obstacle->IsRunning() || obstacle->CurrentHealth == obstacle->MaxHealth) continue;
        SecondState.ObstacleHealth.Set(obstacle->Host().Name(), obstacle->CurrentHealth);
    }
    if (const Ref<PowerUpStatusUI> bar = PowerUpStatusUI::Instance) {
        SecondState.Powerups = bar->GetCurrentState();
        SecondState.PowerupRechargeCount = bar->GetRechargeCount();
    }
}

void WaveStateManager::Save() {
    LogManager::SaveWave();
    GameStateManager::AddOrUpdateWaveState(SecondState);
}

void WaveStateManager::SaveRevive() {
    GameStateManager::UpdateReviveWaveState(SecondState);
}

const WaveState* WaveStateManager::Stored() {
    return IfPlayable(GameStateManager::GetCurrentStoredWaveState());
}

bool WaveStateManager::Load() {
    return GoOnFrom(Stored());
}

bool WaveStateManager::LoadRevive() {
    const std::optional<WaveState>& state = GameStateManager::reviveWaveState;
    // An empty optional stops here, before it is dereferenced.
    return state && GoOnFrom(IfPlayable(&*state));
}

}  // namespace redoubt
