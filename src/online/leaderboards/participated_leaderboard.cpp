/*
 * Lists the fields of remembered boards and their prize tiers for reading and writing them.
 */
#include "online/leaderboards/participated_leaderboard.h"

#include "base/fields.h"

namespace redoubt {

void LeaderboardReward::Describe(Fields& fields) {
    FIELDS(index, Reward);
}

void ParticipatedLeaderboard::Describe(Fields& fields) {
    FIELDS(id, leaderboardType, type, rewards, isClaimSent);
}

}  // namespace redoubt
