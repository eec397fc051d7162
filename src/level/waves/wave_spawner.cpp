/*
 * Runs two sides, the player's and the opponent's, through pause, spawning and wave end, one step
 * per tick. TickSide counts down the pause, InitSpawn fills the slots, and Spawn sends enemies as
 * each slot's timers allow. Removals lower remainedEnemy, and CheckEnemyCount then starts
 * sub-waves, goes back to the pause or wins the level. Sub-waves, cancellations, levels and signs
 * belong to the player's side; Spawn2 and CheckEnemyCount2 do without them. The banner, the save
 * buttons and the win are skipped while Tickmanager::rollback is set.
 */
#include "level/waves/wave_spawner.h"

#include "app/analytics/log_manager.h"
#include "app/backend/backend_services_manager.h"
#include "app/game/game_manager.h"
#include "app/utilities/utilities.h"
#include "base/log.h"
#include "base/numbers.h"
#include "level/board/waypoint.h"
#include "level/clock/tickmanager.h"
#include "level/enemies/enemy_ecs.h"
#include "level/enemies/enemy_manager.h"
#include "level/hud/level_status_ui.h"
#include "level/hud/wave_banner.h"
#include "level/match/level_manager.h"
#include "level/match/opponent.h"
#include "level/save_wave/wave_saver.h"
#include "level/save_wave/wave_state_manager.h"
#include "level/waves/enemy_sign_controller.h"
#include "liveops/tutorials/tutorial_manager_v2.h"
#include "modes/conveyor/conveyor_gamemode_manager.h"
#include "modes/endless/endless_gamemode_manager.h"
#include "modes/story/story_sequence_manager.h"
#include "records/level_data.h"
#include "state/game_state_facade.h"

namespace redoubt {
namespace {

// The train race plays under the endless content mode too, but without its manager.
Ref<EndlessGamemodeManager> EndlessRun() {
    return GameManager::CurrentContentMode() == ContentMode::Endless ? EndlessGamemodeManager::Instance : nullptr;
}

Ref<ConveyorGamemodeManager> ConveyorRun() {
    return GameManager::CurrentContentMode() == ContentMode::ConveyorMode ? ConveyorGamemodeManager::Instance : nullptr;
}

const std::vector<Wave>& LevelWaves() {
    return LevelManager::Instance->Config->Waves;
}

Wave LevelWave(int index) {
    // An index past the end gives an empty wave, which on the player's side ends on the next tick
    // unless a listener replaces it through SetWave.
    return IsIndexOf(LevelWaves(), index) ? LevelWaves()[index] : Wave();
}

int TotalWaves() {
    return ConveyorRun() ? ConveyorRun()->maxWaves : SizeOf(LevelWaves());
}

void RefreshSaveButtons() {
    if (!Tickmanager::rollback && WaveSaver::Instance) WaveSaver::Instance->UpdateUI();
}

bool IsStoryPlaying() {
    return !Tickmanager::rollback && StorySequenceManager::IsPlaying;
}

}  // namespace

REGISTER_COMPONENT(WaveSpawner);

/// Analytics names the wave of what it reports during a match.
static const bool kWavesNamedToAnalytics = [] {
    LogManager::SetWaveSource([]() -> std::optional<int> {
        if (!WaveSpawner::Instance) return std::nullopt;
        return WaveSpawner::Instance->GetCurrentWaveIndex();
    });
    return true;
}();

// The first enemy waits for the delay alone, later ones for the interval. With a delay of 3 ticks
// and an interval of 2, calls 1 to 3 return false, call 4 brings the first enemy and sets
// intervalTimer to 0 and then 1, call 5 finds 1 and waits, and call 6 finds 2 and brings the
// second.
bool WaveSpawner::Slot::Advance(const Attack& attack) {
    const bool hasBegun = delayTimer >= Utilities::ExactTicks(attack.Delay);
    ++delayTimer;
    if (!hasBegun) return false;

    const bool isDue = !isNotFirstEnemy || intervalTimer >= Utilities::ExactTicks(attack.Interval);
    if (isDue) {
        isNotFirstEnemy = true;
        intervalTimer = 0;
    }
    ++intervalTimer;
    return isDue;
}

void WaveSpawner::Describe(Fields& fields) {
    FIELDS(startCooldown, SignTemplate);
}

void WaveSpawner::OnCreated() {
    Instance = this;
}

void WaveSpawner::OnStart() {
    if (Opponent::InLockstep()) return;
    Tickmanager::ingame = true;
    Tickmanager::frame = 0;
}

void WaveSpawner::Tick() {
    if (IsStoryPlaying() || IsStop >= 1) return;
    // The exchange stands first, so the flag is cleared during a rollback too and no late banner
    // follows it.
    if (std::exchange(_isInited, false) && !Tickmanager::rollback) AnnounceWave();
    TickSide(true);
    // The opponent's side is played out on this board too: by the bot, or as the other client plays it.
    if (Opponent::Instance) TickSide(false);
}

void WaveSpawner::TickSide(bool isPlayer1) {
    Side& side = SideOf(isPlayer1);
    if (side.isStarted) {
        // With a cooldown of 3 ticks, the calls that read 0, 1 and 2 wait and the fourth sets up
        // the wave. Spawning begins one tick later, because this call returns.
        if (side.startTimer++ < Utilities::ExactTicks(startCooldown)) return;
        side.isStarted = false;
        return isPlayer1 ? InitSpawn() : InitSpawn2();
    }
    // IsInWave is asked again for each slot, because Spawn may cancel the last attack and so end
    // the wave within the loop.
    for (int slot = 0; side.IsInWave() && slot < SizeOf(side.slots); ++slot) isPlayer1 ? Spawn(slot) : Spawn2(slot);
    // No removal will ever end a wave that has no enemies.
    if (isPlayer1 && side.remainedEnemy <= 0) CheckEnemyCount();
}

// Moves the player's side on to its next wave. The level's wave and its counts are filled in
// before waveAboutToStart, since a listener may overwrite them through SetWave; OpenSlots comes
// after it, so that it counts the wave that will be played. OnWaveStarted follows when the slots
// are ready.
void WaveSpawner::InitSpawn() {
    Side& side = SideOf(true);
    const int wave = side.currentWaveIndex + 1;
    BackendServicesManager::LogToCrashReports(fmt::format("wave {}", wave + 1));
    WaveStateManager::SetSecondState(wave);
    _isInited = true;
    GameStateFacade::CurrentWaveIndex = side.currentWaveIndex = wave;

    side.currentWave = LevelWave(wave);
    _remainingEnemiesPerWave.clear();
    for (const Attack& attack : side.currentWave.Attacks) _remainingEnemiesPerWave.push_back(attack.Count);
    CanceledAttacks.clear();
    waveAboutToStart.Emit();

    OpenSlots(side);
    RefreshSaveButtons();
    OnWaveStarted.Emit(side.currentWaveIndex);
    TutorialManagerV2::Notify(TutorialEvent::WaveStarted);
}

void WaveSpawner::InitSpawn2() {
    Side& side = SideOf(false);
    side.currentWave = LevelWave(++side.currentWaveIndex);
    OpenSlots(side);
    RefreshSaveButtons();
    OnWaveStarted2.Emit(side.currentWaveIndex);
}

void WaveSpawner::OpenSlots(Side& side) {
    side.slots.assign(side.currentWave.Attacks.size(), {});
    side.remainedEnemy = side.currentWave.GetEnemyCount();
}

// Emptying _remainingEnemiesPerWave makes StartDueMiniWaves return false at once, so remainedEnemy
// alone decides when a generated wave ends. That count is not set here but by OpenSlots, which
// InitSpawn calls after waveAboutToStart.
void WaveSpawner::SetWave(Wave wave, int indexWave) {
    Side& side = SideOf(true);
    side.currentWave = std::move(wave);
    side.currentWaveIndex = indexWave;
    side.slots.assign(side.currentWave.Attacks.size(), {});
    _remainingEnemiesPerWave.clear();
}

// With index 4, InitSpawn will next start wave 5, which is shown as number 6; hence the two
// different offsets.
void WaveSpawner::SetCurrentWave(int index) {
    SideOf(true).currentWaveIndex = index;
    updateWaveUI(index + 2);
    GameStateFacade::CurrentWaveIndex = index + 1;
}

const Attack& WaveSpawner::AttackOf(int slot) const {
    const Side& side = SideOf(true);
    const Attack& attack = side.currentWave.Attacks.at(slot);
    const int miniWave = side.slots.at(slot).indexMiniWave;
    // Sub-waves are numbered from 1 here, so miniWave 2 means subWaves[1].
    return miniWave == 0 ? attack : attack.subWaves.at(miniWave - 1);
}

void WaveSpawner::Spawn(int slot) {
    if (std::erase(CanceledAttacks, slot) > 0) return Cancel(slot);
    Slot& state = SideOf(true).slots[slot];
    const Attack& attack = AttackOf(slot);
    if (state.spawnedEnemyCount >= attack.Count) return;

    if (!std::exchange(state.isSignCreated, true)) ShowSign(Waypoint::GetWayPointIndex(attack.WaypointIndex));
    if (!state.Advance(attack)) return;

    const int path = Waypoint::GetWayPointIndex(attack.WaypointIndex);
    if (!EnemyECS::IsWalkable(path) || !EnemyManager::Knows(attack.EnemyType)) {
        Log::Warning("An attack is skipped: the level cannot send enemy {} along path {}", NameOf(attack.EnemyType),
                     attack.WaypointIndex);
        // The rest of the attack is written off, or the wave would wait for enemies that cannot
        // come.
        return PreventAttack(slot);
    }
    // The slot travels as indexWave. LevelOfNext reads spawnedEnemyCount, so the count may go up
    // only afterwards.
    EnemyECS::SpawnEnemy(
        {.indexWave = slot, .type = attack.EnemyType, .wayPointIndex = path, .level = LevelOfNext(slot)});
    ++state.spawnedEnemyCount;
}

void WaveSpawner::Spawn2(int slot) {
    Side& side = SideOf(false);
    Slot& state = side.slots[slot];
    const Attack& attack = side.currentWave.Attacks[slot];
    if (state.spawnedEnemyCount >= attack.Count || !state.Advance(attack)) return;
    const int path = Opponent::Instance->waypointIndex;
    EnemyECS::SpawnEnemy({.indexWave = slot, .type = attack.EnemyType, .wayPointIndex = path, .isPlayer1 = false});
    ++state.spawnedEnemyCount;
}

// Only enemies not yet spawned are counted off: of 10 with 4 already out, 6 go, and the 4 must
// still be removed one by one. Spawn sees the queued slot later and hands it to Cancel.
void WaveSpawner::PreventAttack(int slot) {
    DecreaseEnemies(AttackOf(slot).Count - SideOf(true).slots[slot].spawnedEnemyCount, slot);
    CanceledAttacks.push_back(slot);
}

// Raising the count to the attack's full size stops Spawn for this slot. The wave is checked here
// because enemies that never appear cause no removal.
void WaveSpawner::Cancel(int slot) {
    SideOf(true).slots[slot].spawnedEnemyCount = AttackOf(slot).Count;
    CheckEnemyCount();
}

int WaveSpawner::LevelOfNext(int slot) const {
    const int next = SideOf(true).slots[slot].spawnedEnemyCount;
    return IsIndexOf(levels, slot) && IsIndexOf(levels[slot], next) ? levels[slot][next] : 0;
}

void WaveSpawner::ShowSign(int wayPointIndex) const {
    if (!SignTemplate || !EnemyECS::IsWalkable(wayPointIndex)) return;
    EnemySignController::Show(SignTemplate, EnemyECS::GetPosition(EnemyECS::GetPointIndex(wayPointIndex)));
}

void WaveSpawner::DecreaseRemainingEnemies(int slot, bool isPlayer1) {
    if (isPlayer1) return DecreaseEnemies(1, slot);
    --SideOf(false).remainedEnemy;
}

void WaveSpawner::IncreaseRemainingEnemy(int count, int slot) {
    SideOf(true).remainedEnemy += count;
    if (IsIndexOf(_remainingEnemiesPerWave, slot)) _remainingEnemiesPerWave[slot] += count;
}

// Reopens the slot for its next sub-wave by zeroing the spawned count, and adds the newcomers to
// both the slot's and the side's totals, which must change together.
void WaveSpawner::StartNextMiniWave(int slot, int count) {
    Slot& state = SideOf(true).slots[slot];
    state.spawnedEnemyCount = 0;
    ++state.indexMiniWave;
    _remainingEnemiesPerWave[slot] = count;
    SideOf(true).remainedEnemy += count;
}

// True while any slot has more to come.
bool WaveSpawner::StartDueMiniWaves() {
    const Side& side = SideOf(true);
    bool goesOn = false;
    for (int slot = 0; slot < SizeOf(_remainingEnemiesPerWave); ++slot) {
        // A cancellation is struck off first, or it would hit the sub-wave.
        const bool isBusy = _remainingEnemiesPerWave[slot] > 0 || std::ranges::count(CanceledAttacks, slot) > 0;
        const std::vector<Attack>& subWaves = side.currentWave.Attacks[slot].subWaves;
        // indexMiniWave counts the sub-waves already started, so it is also the index of the next
        // one: at 0, subWaves[0] is due, and the index then becomes 1.
        const int next = side.slots[slot].indexMiniWave;
        if (!isBusy && next >= SizeOf(subWaves)) continue;
        if (!isBusy) StartNextMiniWave(slot, subWaves[next].Count);
        goesOn = true;
    }
    return goesOn;
}

// Returns without effect outside a wave, and ends nothing while enemies are owed. With nextWave it
// skips both the sub-waves and the count.
void WaveSpawner::CheckEnemyCount(bool nextWave) {
    Side& side = SideOf(true);
    if (!side.IsInWave()) return;
    if (!nextWave) {
        if (StartDueMiniWaves() || side.remainedEnemy > 0) return;
        GameStateFacade::IsSpawnOfCurrentWaveEnded = true;
    }

    // Set before anyone is told, so that the wave ends only once whatever they do.
    side.isFinished = IsLastWave();
    side.isStarted = !side.isFinished;
    TutorialManagerV2::Notify(TutorialEvent::WaveEnded);
    OnWaveEnded.Emit();
    if (!side.isFinished) {
        PrepareForSpawn(side);
        _remainingEnemiesPerWave.clear();
        return WaveStateManager::SaveRevive();
    }
    Tickmanager::ingame = false;
    if (!Tickmanager::rollback && LevelManager::Instance->Config->Health != 0) LevelManager::Instance->Win();
}

void WaveSpawner::CheckEnemyCount2() {
    Side& side = SideOf(false);
    if (!side.IsInWave() || side.remainedEnemy != 0) return;
    side.isFinished = side.currentWaveIndex + 1 >= SizeOf(LevelWaves());
    if (!side.isFinished) {
        OnWaveEnded2.Emit();
        PrepareForSpawn(side);
    } else if (!Tickmanager::rollback) {
        LevelManager::Instance->Win();
    }
}

// An index counts from 0, so in a level of 10 waves index 9 is the last: 9 + 1 >= 10. The
// conveyor's own count is compared as it is.
bool WaveSpawner::IsLastWave() const {
    return (ConveyorRun() ? ConveyorRun()->conveyorWaveIndex : CurrentWaveIndex() + 1) >= TotalWaves();
}

// Sets remainedEnemy to -1, the mark of a pause, and leaves currentWaveIndex alone, since
// InitSpawn and InitSpawn2 raise it.
void WaveSpawner::PrepareForSpawn(Side& side) {
    side.remainedEnemy = -1;
    side.isStarted = true;
    side.startTimer = 0;
    GameStateFacade::AliveEnemyCount = 0;
}

int WaveSpawner::GetCurrentWaveIndex() const {
    return EndlessRun() ? EndlessRun()->endlessWaveIndex : CurrentWaveIndex();
}

int WaveSpawner::ShownWaveNumber() const {
    if (ConveyorRun()) return ConveyorRun()->conveyorWaveIndex;
    return EndlessRun() ? EndlessRun()->endlessWaveIndex : CurrentWaveIndex() + 1;
}

void WaveSpawner::AnnounceWave() const {
    if (WaveBanner::Instance) WaveBanner::Instance->Show(ShownWaveNumber() - 1);
    updateWaveUI();
}

void WaveSpawner::updateWaveUI(int waveIndex) const {
    if (!LevelStatusUI::Instance) return;
    LevelStatusUI::Instance->UpdateWave(waveIndex != -1 ? waveIndex : ShownWaveNumber(), TotalWaves());
    LevelStatusUI::Instance->WavePlus();
}

}  // namespace redoubt
