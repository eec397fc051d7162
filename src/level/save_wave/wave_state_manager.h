#pragma once

#include <string>

#include "level/save_wave/wave_state.h"

namespace redoubt {

/// Takes the snapshots from which a wave can be played again. The board is never stored: a snapshot lists what the
/// player has changed on it since the level began, and `WaveSaver` replays that.
class WaveStateManager {
public:
    /// The running record of changes.
    static inline WaveState FirstState;
    /// The match as it stood when the current wave started.
    static inline WaveState SecondState;

    // Changes to the board, by the names of its objects.
    static void AddObstacle(const std::string& name) { FirstState.RemovedObstacle.push_back(name); }
    static void AddCreatedTurret(CreatedTurretInfo info) { FirstState.CreatedTurret.push_back(std::move(info)); }
    /// Its upgrades go with it.
    static void RemoveCreatedTurret(const std::string& turretName);
    static void AddTurretUpgrade(const std::string& turretName) { FirstState.TurretUpgrade.push_back(turretName); }

    /// Takes the snapshot, as the wave of that index starts.
    static void SetSecondState(int waveIndex);

    /// Keeps the snapshot in the player's record, in place of the level's earlier one.
    static void Save();
    /// Keeps it for a revive, in memory only.
    static void SaveRevive();
    /// The level's saved snapshot. Null if there is none, or if the level has since been replaced by a shorter one.
    static const WaveState* Stored();

    /// Both go on recording from a snapshot, which is also what a revive then returns to. False if there is none.
    static bool Load();
    static bool LoadRevive();
};

}  // namespace redoubt
