/*
 * Holds the race's settings and checks, through Validate, the sizes that the rest of the mode
 * indexes by. Rewards and medals are read by rank, stations by track and level.
 */
#include "modes/train/train_mode_config.h"

#include "base/format.h"
#include "base/numbers.h"

namespace redoubt {

REGISTER_ASSET(TrainModeConfig);

std::string TrainReward::Text() const {
    const std::string tokens = Format("<sprite=\"Token\" index=0>{0}", TokenCount);
    // Two tickets and 50 tokens give "2 + 50", each number behind its icon. Tokens appear even
    // when they are 0.
    return TicketCount > 0 ? Format("<sprite=\"Ticket\" index=0>{0} + {1}", TicketCount, tokens) : tokens;
}

void TrainModeConfig::Describe(Fields& fields) {
    FIELDS(IsActive, Rewards, BotDataUpdateTimeInSeconds, ProgressProbability, BotStarProbability, TrainUIData,
           StationsUIData, TrainsStations, PopupInfo, Levels, TrainModeDurationInSeconds, MedalIcons, CalculateRate);
}

void TrainModeConfig::Validate() const {
    // Comes first, so that the loop below has tracks to visit and cannot skip its test for empty
    // levels.
    if (SizeOf(TrainsStations.Data) != kRacers || SizeOf(Rewards) != kRacers || SizeOf(MedalIcons) != kRacers)
        throw DataError("each of the five racers needs a track, a reward and a medal");
    if (BotDataUpdateTimeInSeconds < 1 || BotStarProbability.empty()) throw DataError("the bots need a step and stars");
    for (const TrainStationsData& track : TrainsStations.Data) {
        if (Levels.empty() || track.StationsWaypointIndexes.size() != Levels.size())
            throw DataError("every track needs one station for each level");
    }
}

}  // namespace redoubt
