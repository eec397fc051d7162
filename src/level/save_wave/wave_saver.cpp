/*
 * Puts a saved wave back on a freshly loaded level. `OnStart` clears the running records, takes
 * the static flags raised before the reload and starts `Apply`, which has `WaveStateManager` load
 * the snapshot and then replays it over several frames. The order of the replay is fixed:
 * obstacles go first, turrets are built before they are upgraded, and the counters are set at the
 * end. Cells are looked up by name, so the steps wait for names to settle, and an entry whose cell
 * is not found is skipped.
 */
#include "level/save_wave/wave_saver.h"

#include <algorithm>

#include "app/analytics/log_manager.h"
#include "app/events/event_manager.h"
#include "app/game/game_manager.h"
#include "app/scenes/level_scene_manager.h"
#include "app/screens/ui_manager.h"
#include "combat/cell_menus/empty_cell_context_menu.h"
#include "combat/cell_menus/turret_cell_context_menu.h"
#include "combat/power_ups/power_up_status_ui.h"
#include "combat/turrets/turret_cell.h"
#include "combat/turrets/turrets_manager.h"
#include "combat/upgrades/base_turret_upgrade.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "level/board/empty_cell.h"
#include "level/board/obstacle_cell.h"
#include "level/damage/obstacle_damageable.h"
#include "level/match/level_manager.h"
#include "level/save_wave/wave_state_manager.h"
#include "level/waves/wave_spawner.h"
#include "records/level_data.h"
#include "state/game_state_manager.h"

namespace redoubt {

REGISTER_COMPONENT(WaveSaver);

/// Only the scene that a revive has loaded is a revived match. From the start, before anything else hears of the scene.
static const bool kReviveForgottenWithItsScene = [] {
    Scene::OnLoaded().Connect(Owner::Process(), [] { WaveSaver::loadedRevive = false; });
    return true;
}();

namespace {

/// A cell has its final name one frame after it has come from its pool.
constexpr int kNamingFrames = 2;

/// Empty if none of the cells has that name.
template <class Cell>
Ref<Cell> Named(const std::vector<Ref<Cell>>& cells, const std::string& name) {
    const auto found = std::ranges::find_if(cells, [&](const Ref<Cell>& cell) { return cell->Host().Name() == name; });
    return found == cells.end() ? Ref<Cell>() : *found;
}

void RemoveObstacles(const WaveState& state) {
    // Goes through the snapshot's names and looks each one up afresh, so `Destroy` may change
    // `AvailableObstacles` meanwhile.
    for (const std::string& name : state.RemovedObstacle) {
        if (const auto obstacle = Named(ObstacleCell::AvailableObstacles, name)) obstacle->Destroy(true);
    }
}

void RestorePowerUps(const WaveState& state) {
    if (!PowerUpStatusUI::Instance) return;
    PowerUpStatusUI::Instance->SetCurrentState(state.Powerups);
    PowerUpStatusUI::Instance->SetRechargeCount(state.PowerupRechargeCount);
}

// Builds through the empty cell's menu, which takes its target from `Cell`, so that must be set
// before `CreateTurret`. A cell that is not found leaves `Cell` empty, and the turret is left out.
void RebuildTurrets(const WaveState& state) {
    EmptyCellContextMenu& menu = *EmptyCellContextMenu::Instance;
    for (const CreatedTurretInfo& turret : state.CreatedTurret) {
        const TurretID id = LevelManager::Instance->Config->GetTurretLimitation(turret.TemplateName).TurretID;
        menu.Cell = Named(EmptyCell::AvailableEmpties, turret.CellName);
        // `GoOnFrom` has already copied these turrets into `FirstState`. Recording them again
        // would list each one twice in the next snapshot.
        if (menu.Cell && id != TurretID::None) menu.CreateTurret(TurretsManager::GetTurret(id), {.dontSave = true});
    }
}

void UpgradeTurrets(const WaveState& state) {
    TurretCellContextMenu& menu = *TurretCellContextMenu::Instance;
    // Each entry is one upgrade: with A, A, B the turret A is upgraded twice and B once.
    for (const std::string& name : state.TurretUpgrade) {
        const auto turret = Named(TurretCell::AvailableTurrets, name);
        if (!turret) continue;
        menu.Cell = turret->Get<BaseTurretUpgrade>();
        menu.LoadUpgrade(true);
    }
}

void DamageObstacles(const WaveState& state) {
    for (const auto& [name, health] : state.ObstacleHealth) {
        const auto obstacle = Named(ObstacleCell::AvailableObstacles, name);
        const auto damageable = obstacle ? obstacle->Get<ObstacleDamageable>() : nullptr;
        // The obstacle is new and at full health, so the saved health is reached by dealing the
        // difference: of 100 with 30 left, it takes 70.
        if (damageable) damageable->TakeDamage(damageable->MaxHealth - health, true, true);
    }
}

/// Comes last, as the other steps earn and spend money.
void RestoreCounters(const WaveState& state) {
    LevelManager& match = *LevelManager::Instance;
    // The difference is taken once, before the loop, so `HealthLose` may change the
    // configuration's health without altering the number of calls. From 20 to a saved 17 it is
    // called three times, and not at all if nothing was lost.
    for (int lost = match.Config->Health - state.Health; lost > 0; --lost) match.HealthLose();
    // `UpdateMoney` takes a change, not a total: 500 at hand and 350 saved give -150.
    match.UpdateMoney(state.Money - match.Config->Money);
    // One less than the snapshot's index, so that the saved wave is the next to start: for 5 the
    // spawner is set to 4.
    WaveSpawner::Instance->SetCurrentWave(state.WaveIndex - 1);
    match.Config->AddTowerUsedCount = state.AddTowerUsedCount;
}

// Chooses between the two save dialogs. Saving is free in general, or for this level alone if its
// name is on the list.
bool IsSavingFree() {
    const std::vector<std::string>& freeLevels = GameStateManager::State->LevelSaveWave;
    return GameStateManager::IsSaveWaveFree() ||
           std::ranges::count(freeLevels, LevelSceneManager::GetCurrentLevelName(false)) > 0;
}

}  // namespace

void WaveSaver::Describe(Fields& fields) {
    FIELDS(SaveBtn, LoadBtn);
}

void WaveSaver::OnCreated() {
    Instance = this;
    SaveBtn->Clicked.Connect(this, &WaveSaver::OpenSaveDialog);
    LoadBtn->Clicked.Connect(this, &WaveSaver::OpenLoadDialog);
}

void WaveSaver::OnStart() {
    // Both records are static and outlive the scene. Left as they were, the last match's changes
    // would enter this one's snapshots.
    WaveStateManager::FirstState = WaveStateManager::SecondState = {};
    // Reading the flag also lowers it, so one request serves one level start and the next level
    // begins normally.
    loadedRevive = std::exchange(loadRevive, false);
    if (loadedRevive) {
        Apply(true);
    } else {
        // Must come before `Apply(false)`, as loading a saved wave stores a new revive snapshot,
        // which a later reset would wipe.
        GameStateManager::reviveWaveState.reset();
    }
    if (std::exchange(load, false)) Apply(false);
    // `Apply` is not awaited here. The buttons are set for the level as it starts, and `Apply`
    // sets them again once the wave index is restored.
    UpdateUI();

    if (!GameManager::CurrentModeInfo().savesWaves || GameManager::MainMode == MainMode::Train) DisableForAi();
}

void WaveSaver::UpdateUI() {
    SaveBtn->SetInteractable(WaveSpawner::Instance && WaveSpawner::Instance->GetCurrentWaveIndex() > 0);
    LoadBtn->SetInteractable(WaveStateManager::Stored() != nullptr);
}

void WaveSaver::DisableForAi() {
    SaveBtn->SetActive(false);
    LoadBtn->SetActive(false);
}

void WaveSaver::OpenSaveDialog() {
    UIManager::Open(IsSavingFree() ? ScreenIds::UIFreeSaveWaveDialogPopUp : ScreenIds::UISaveWaveDialogPopUp);
}

void WaveSaver::OpenLoadDialog() {
    UIManager::Open(ScreenIds::UILoadStoredWaveDialogPopUp);
}

Task WaveSaver::Apply(bool isRevive) {
    // On success both records already hold the snapshot. Otherwise the level goes on from its
    // ordinary start.
    if (!(isRevive ? WaveStateManager::LoadRevive() : WaveStateManager::Load())) co_return;
    // A copy, because `SecondState` is shared and may be replaced by a new snapshot while this
    // waits between frames.
    const WaveState state = WaveStateManager::SecondState;
    co_await Frames(kNamingFrames);
    RemoveObstacles(state);
    RestorePowerUps(state);
    // Cells that come from the pool in place of removed obstacles need their names before turrets
    // are assigned to them.
    co_await Frames(kNamingFrames);
    RebuildTurrets(state);
    // The upgrades look for the new turret cells by name, so these too must have theirs first.
    co_await Frames(kNamingFrames);
    UpgradeTurrets(state);
    co_await NextFrame();
    DamageObstacles(state);
    RestoreCounters(state);

    UpdateUI();
    LogManager::LoadWave();
    // Fired after the last step, so listeners find the board and the counters complete.
    EventManager::Fire(EventKeys::ON_SAVED_WAVE_APPLIED);
}

}  // namespace redoubt
