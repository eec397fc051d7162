/*
 * Plays the train race on its saved state, with no clock or storage of its own: the time and the
 * configuration come in as arguments. Begin lays out the racers, and MoveBots then turns the time
 * since the last update into whole steps for the bots. A bot's step and a won level both go
 * through Advance, so stations and stars change in one place. A loaded race has to pass CanRun
 * first, since the other functions index by station.
 */
#include "modes/train/train_race.h"

#include <tuple>

#include "base/numbers.h"
#include "engine/scene/random.h"
#include "modes/train/train_mode_config.h"

namespace redoubt::TrainRace {

namespace {

// The user's racer only has its previous station brought level here; its moves come from Advance.
// A bot without wagons, or at the last station, stays put.
void Step(TrainPlayerData& racer, const TrainModeConfig& config) {
    racer.PreviousStationIndex = racer.StationIndex;
    if (racer.IsUser || racer.WagonsLeft <= 0 || IsInFinalStation(racer)) return;
    if (Random::Game().Value() < config.ProgressProbability) {
        Advance(racer, Random::Game().Pick(config.BotStarProbability));
    } else {
        --racer.WagonsLeft;
    }
}

// Tuples compare from the left, so (3, 1, 0) beats (2, 4, 9).
auto Standing(const TrainPlayerData& racer) {
    return std::tuple(racer.StationIndex, racer.WagonsLeft, racer.GetStarCount());
}

}  // namespace

TrainModeData Begin(const TrainModeConfig& config, TimeSpan now) {
    TrainModeData race;
    race.State = TrainModeState::InProgress;
    race.StartTime2 = race.LastUpdateTime2 = now.Ticks();
    race.PlayTimeInSeconds = -1;
    for (int index = 0; index < TrainModeConfig::kRacers; ++index) {
        race.PlayersData.push_back({.IsUser = index == 0,
                                    .WaypointIndex = index,
                                    .Stars = std::vector<int>(config.StationCount()),
                                    .WagonsLeft = config.TrainUIData.WagonCount});
    }
    return race;
}

void MoveBots(TrainModeData& race, const TrainModeConfig& config, TimeSpan now) {
    const double elapsed = (now - TimeSpan(race.LastUpdateTime2)).TotalSeconds();
    // Less than one interval gives no step and leaves the stored time alone, so short waits add
    // up: with 60 seconds, calls at 40 and 80 take their step at 80.
    for (int steps = FloorToInt(elapsed / config.BotDataUpdateTimeInSeconds); steps >= 1; --steps) {
        for (TrainPlayerData& racer : race.PlayersData) Step(racer, config);
        race.LastUpdateTime2 = now.Ticks();
    }
}

void Advance(TrainPlayerData& racer, int stars) {
    racer.Stars.at(racer.StationIndex) = stars;
    if (IsInFinalStation(racer)) {
        racer.IsFinished = true;
    } else {
        ++racer.StationIndex;
    }
}

bool IsInFinalStation(const TrainPlayerData& racer) {
    return racer.StationIndex >= SizeOf(racer.Stars) - 1;
}

bool CanRun(const TrainModeData& race, const TrainModeConfig& config) {
    if (SizeOf(race.PlayersData) != TrainModeConfig::kRacers) return false;
    const auto isStation = [&](int station) { return station >= 0 && station < config.StationCount(); };
    for (int index = 0; index < TrainModeConfig::kRacers; ++index) {
        const TrainPlayerData& racer = race.PlayersData[index];
        if (racer.IsUser != (index == 0) || SizeOf(racer.Stars) != config.StationCount() ||
            !isStation(racer.StationIndex) || !isStation(racer.PreviousStationIndex)) {
            return false;
        }
    }
    return true;
}

int RankOf(const TrainModeData& race, int racer) {
    const auto own = Standing(race.PlayersData.at(racer));
    int rank = 1;
    for (int index = 0; index < SizeOf(race.PlayersData); ++index) {
        const auto other = Standing(race.PlayersData[index]);
        // Racers that tie still get different ranks: if racers 0 and 1 lead with equal standing,
        // they rank 1 and 2.
        if (other > own || (other == own && index < racer)) ++rank;
    }
    return rank;
}

}  // namespace redoubt::TrainRace
