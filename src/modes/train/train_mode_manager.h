#pragma once

#include "modes/train/train_mode_data.h"
#include "state/game_state_manager.h"

namespace redoubt {

/// Runs the train race.
class TrainModeManager {
public:
    /// How long a race lasts.
    static int64_t DurationInSeconds() { return 0; }
    /// Of the running race; not above zero once it is over.
    static TimeSpan GetRemainingTime() { return {}; }
    /// Stops the clock of the level that the player is racing through.
    static void EndTimer() {}
    /// Costs the player a wagon.
    static void PlayerLostLevel() {}
    /// Throws unless a race has been set up.
    static TrainPlayerData& GetPlayerData() { return GameStateManager::State->TrainModeData.PlayersData.at(0); }
};

}  // namespace redoubt
