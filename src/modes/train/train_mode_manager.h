#pragma once

#include <limits>

#include "app/boot/base_initializer.h"
#include "engine/assets/asset.h"
#include "modes/train/train_mode_data.h"

namespace redoubt {

class Picture;
struct TrainModeConfig;

/// Runs the train race by the up-time clock, so that it goes on while the game is closed. Its rules are `TrainRace`.
/// Whatever asks about the player throws until a first race has been started.
class TrainModeManager : public Manager<TrainModeManager> {
public:
    /// The `Reward` of the station whose level was started last.
    static inline int RewardOfCurrentRound = 0;

    static const TrainModeConfig& GetConfig();
    static bool IsActive();
    static int64_t DurationInSeconds();
    /// Not above zero once the race is over.
    static TimeSpan GetRemainingTime();
    static TrainModeData& GetPlayersData();
    static TrainPlayerData& GetPlayerData() { return GetPlayersData().PlayersData.at(0); }
    static int GetPlayerRank();
    static Picture GetPlayerMedal(int rank);
    static bool IsPlayerInFinalStation();

    /// Opens the map, of a new race unless one is running or unclaimed.
    static void StartMode();
    /// Starts the level of the player's station.
    static void PlayStation();
    /// Call it before the result is recorded: it keeps the best time of the final station's level.
    static void EndTimer();
    static void PlayerWonLevel(int stars);
    /// Costs the player a wagon.
    static void PlayerLostLevel();
    /// The map has shown that racer's last move.
    static void OnTrainArrived(int index);
    /// Ends a finished race, and pays if the player has reached the final station.
    static void ClaimReward();

    void Describe(Fields& fields) override;
    void FrameUpdate() override;

private:
    static void CalculateBotData();
    static void FinishMode();

    Asset<TrainModeConfig> _config;
    double _lastTimeCalculation = std::numeric_limits<double>::lowest();
};

}  // namespace redoubt
