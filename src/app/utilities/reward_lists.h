#pragma once

#include <vector>

#include "liveops/events/liveops_reward.h"

namespace redoubt {

struct TacticalReward;

/// An entry of a reward table. The weights of a table need not add up to 100.
struct RewardWithChance {
    LiveopsReward reward;
    int percentage = 0;

    void Describe(Fields& fields) { FIELDS(reward, percentage); }
};

namespace Utilities {

using RewardList = std::vector<LiveopsReward>;

/// With no weight at all it is the last entry. Throws if the table is empty.
LiveopsReward SelectReward(const std::vector<RewardWithChance>& rewards);

int PowerupCount(const RewardList& list);
/// Currencies are scaled and rounded up. Of the extra powers, counted unit by unit through the list, the first
/// `skipped` are passed over, and no more are taken than their number times `mult`.
RewardList MultiplyRewards(const RewardList& list, float mult, int skipped);
/// The first money entry alone.
RewardList ExtractCash(const RewardList& list);
/// Adds up entries of the same type and name. Those that have no partner follow, the second list's first.
RewardList MergeRewards(const RewardList& list1, const RewardList& list2);

/// The reward's icon as rich text, enlarged and spaced to end an entry of a list. Empty for a kind that has none.
std::string typeToSprtieString(const LiveopsReward& reward);
std::string typeToSprtieString(const TacticalReward& reward);
/// The icon without the spacing.
std::string typeToSprtieString2(const TacticalReward& reward);
/// The amount, a small "x" and the icon.
std::string RewardToText(const LiveopsReward& reward);
/// Empty for an avatar.
std::string RewardToText(const TacticalReward& reward);

}  // namespace Utilities

}  // namespace redoubt
