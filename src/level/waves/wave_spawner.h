#pragma once

#include <array>
#include <vector>

#include "engine/assets/template.h"
#include "level/clock/frame_dependent.h"
#include "records/wave.h"

namespace redoubt {

class EnemySignController;

/// Turns the level's waves into enemies: a pause, then every attack of the wave after its delay and at its interval.
/// It counts the enemies that the wave still owes, spawned or not; when none is left the wave has ended, and after the
/// last wave the level is won. An attack's place in its wave is called its slot.
class WaveSpawner : public FrameDependent {
public:
    static inline Ref<WaveSpawner> Instance;

    /// The moment for a generator to call `SetWave`.
    static inline Signal<> waveAboutToStart;
    /// With the wave's index. Those ending in 2 tell of the duel bot's board.
    static inline Signal<int> OnWaveStarted;
    static inline Signal<> OnWaveEnded;
    static inline Signal<int> OnWaveStarted2;
    static inline Signal<> OnWaveEnded2;

    /// While it is above 0 no wave advances and the player's enemies stand still.
    int IsStop = 0;
    static bool IsHalted() { return Instance && Instance->IsStop >= 1; }

    /// By slot, the level of each enemy in the order of spawning; 0 where there is no entry.
    std::vector<std::vector<int>> levels;

    /// -1 before the first wave. In an endless run it is the run's own count.
    int GetCurrentWaveIndex() const;
    /// Among the level's own waves; a generated wave is always number 0.
    int CurrentWaveIndex(bool isPlayer1 = true) const { return SideOf(isPlayer1).currentWaveIndex; }
    const Wave& CurrentWave(bool isPlayer1 = true) const { return SideOf(isPlayer1).currentWave; }
    /// -1 between waves.
    int RemainedEnemy(bool isPlayer1 = true) const { return SideOf(isPlayer1).remainedEnemy; }
    bool IsBetweenWaves(bool isPlayer1 = true) const { return SideOf(isPlayer1).isStarted; }

    /// All of a side's counts and timers, for the duel's snapshots.
    const auto& StateOf(bool isPlayer1) const { return SideOf(isPlayer1); }

    /// Replaces the wave that is about to start.
    void SetWave(Wave wave, int indexWave);
    /// Goes on as if the wave of that index had just ended.
    void SetCurrentWave(int index);
    /// Shows a wave's number, by default that of the current one.
    void updateWaveUI(int waveIndex = -1) const;

    /// An enemy has been killed or has escaped.
    void DecreaseRemainingEnemies(int slot, bool isPlayer1 = true);
    /// More enemies join the wave than its attacks list.
    void IncreaseRemainingEnemy(int count, int slot);
    /// Enemies of the slot will never come.
    void DecreaseEnemies(int count, int slot) { IncreaseRemainingEnemy(-count, slot); }
    /// Counts off what is still to come of the slot's attack, as when its carrier is shot down.
    void PreventAttack(int slot);
    /// Starts the sub-waves that are due and ends the wave if nothing is left of it, or with `nextWave` in any case.
    void CheckEnemyCount(bool nextWave = false);
    void CheckEnemyCount2();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnStart() override;
    void Tick() override;

private:
    /// Times are counted in ticks.
    struct Slot {
        /// Counts the tick, and says whether the attack's next enemy is due in it.
        bool Advance(const Attack& attack);

        float delayTimer = 0;
        float intervalTimer = 0;
        int spawnedEnemyCount = 0;
        /// 0 for the slot's own attack, then the number of its sub-wave.
        int indexMiniWave = 0;
        bool isNotFirstEnemy = false;
        bool isSignCreated = false;
    };

    struct Side {
        bool IsInWave() const { return !isStarted && !isFinished; }

        /// In the pause before a wave.
        bool isStarted = true;
        /// Its last wave has ended.
        bool isFinished = false;
        float startTimer = 0;
        int currentWaveIndex = -1;
        Wave currentWave;
        int remainedEnemy = -1;
        std::vector<Slot> slots;
    };

    Side& SideOf(bool isPlayer1) { return _sides[isPlayer1 ? 0 : 1]; }
    const Side& SideOf(bool isPlayer1) const { return _sides[isPlayer1 ? 0 : 1]; }
    /// The player's: the slot's own attack or its present sub-wave.
    const Attack& AttackOf(int slot) const;

    void TickSide(bool isPlayer1);
    void AnnounceWave() const;
    void InitSpawn();
    void InitSpawn2();
    static void OpenSlots(Side& side);
    void Spawn(int slot);
    void Spawn2(int slot);
    void Cancel(int slot);
    int LevelOfNext(int slot) const;
    bool IsLastWave() const;
    void ShowSign(int wayPointIndex) const;
    bool StartDueMiniWaves();
    void StartNextMiniWave(int slot, int count);
    static void PrepareForSpawn(Side& side);
    int ShownWaveNumber() const;

    /// Seconds before each wave.
    float startCooldown = 2;
    Template<EnemySignController> SignTemplate;

    std::array<Side, 2> _sides;
    /// What each slot still owes. Empty for a generated wave, which has no sub-waves to wait for.
    std::vector<int> _remainingEnemiesPerWave;
    /// Slots whose attack has been prevented; the next tick strikes them off.
    std::vector<int> CanceledAttacks;
    /// A wave was set up in the last tick and has not been announced yet.
    bool _isInited = false;
};

}  // namespace redoubt
