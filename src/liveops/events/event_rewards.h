#pragma once

#include "liveops/events/live_ops_data.h"

namespace redoubt {

struct LiveopsEvent2;

constexpr int kEventCashPerCash = 4;

/// Pays that level's milestones which have been reached and not yet paid, and answers their positions.
std::vector<int> PayMilestones(LiveopsEvent2& record, int level, const std::vector<EventReward>& milestones);

/// Changes the event's wallet into the campaign's cash, and answers how much that gave. The remainder stays.
int ConvertEventCash(LiveopsEvent2& record);

}  // namespace redoubt
