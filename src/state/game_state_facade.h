#pragma once

namespace redoubt {

/// What a tutorial's rule is judged against. The tests read what they need from the game itself.
struct IGameState {
protected:
    ~IGameState() = default;
};

/// The few live numbers of the running level that tutorials wait for. The level's code posts them here.
struct GameStateFacade : IGameState {
    /// Counted from 1.
    static inline int CurrentWaveIndex = 0;
    static inline int AliveEnemyCount = 0;
    /// True from the end of the first wave until the next level starts.
    static inline bool IsSpawnOfCurrentWaveEnded = false;
    /// From 0 to 1.
    static inline float TeleportPowerupFill = 0;

    static void OnLevelStart() {
        CurrentWaveIndex = 0;
        AliveEnemyCount = 0;
        IsSpawnOfCurrentWaveEnded = false;
        TeleportPowerupFill = 0;
    }
};

}  // namespace redoubt
