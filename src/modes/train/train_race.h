#pragma once

#include "modes/train/train_mode_data.h"

namespace redoubt {

struct TrainModeConfig;

/// The rules of the train race, over its saved state. The player is racer 0.
namespace TrainRace {

/// Five nameless racers at the first station.
TrainModeData Begin(const TrainModeConfig& config, TimeSpan now);

/// Takes every step that has fallen due: each bot that is still under way moves on a station or loses a wagon.
void MoveBots(TrainModeData& race, const TrainModeConfig& config, TimeSpan now);

/// The racer has won the level of its station. At the final station it stays, and has finished.
void Advance(TrainPlayerData& racer, int stars);

bool IsInFinalStation(const TrainPlayerData& racer);

/// Whether the race can be run with this configuration: five racers, the player first, each with a star count for every
/// station and standing at one. A damaged save or copy may hold any other.
bool CanRun(const TrainModeData& race, const TrainModeConfig& config);

/// From 1: by station, then wagons, then stars. Of equals the earlier racer is ahead.
int RankOf(const TrainModeData& race, int racer);

}  // namespace TrainRace

}  // namespace redoubt
