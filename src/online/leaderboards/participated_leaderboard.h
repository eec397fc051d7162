#pragma once

#include <string>
#include <vector>

#include "records/tactical_reward.h"

namespace redoubt {

/// The server's two kinds of board; sent by name.
NAMED_ENUM(LeaderboardTypes, Endless, Event);
/// What was played on a remembered board.
NAMED_ENUM(LeaderboardType, ENDLESS_MODE, CONVEYOR_LIVEOPS, CLASSIC_LIVEOPS, CONVEYOR_MODE);

/// One tier of a leaderboard's prizes.
struct LeaderboardReward {
    /// The lowest rank that still earns it.
    int index = 0;
    std::vector<TacticalReward> Reward;

    void Describe(Fields& fields);
};

/// A board that the player took part in, remembered so that its prize can be claimed after it has closed.
struct ParticipatedLeaderboard {
    /// The week's number or the event's id.
    std::string id;
    LeaderboardTypes leaderboardType = LeaderboardTypes::Endless;
    LeaderboardType type = LeaderboardType::ENDLESS_MODE;
    std::vector<LeaderboardReward> rewards;
    /// Saved before the prize is claimed from the server. A claim that the server took, but whose answer never came
    /// back, as to a game closed or killed meanwhile, is so still paid to this record, once.
    bool isClaimSent = false;

    void Describe(Fields& fields);
};

}  // namespace redoubt
