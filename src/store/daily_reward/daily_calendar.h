#pragma once

#include <vector>

#include "base/date_time.h"

namespace redoubt {

struct DailyRewardItem;

/// The rules of the daily reward. Days are counted by claims, from 0: one that is missed waits.
namespace DailyCalendar {

enum class Stage { MainReward, AdBonus, Waiting, Over };

const std::vector<DailyRewardItem>& Days();
/// The day that was last claimed, until the next is due.
int CurrentDay();
Stage CurrentStage();
TimeSpan TimeToNextDay();
/// The first day of a timeline of that length around `day`.
int TimelineStart(int day, int length);

/// Both pay only what is due. The bonus is that of the day for which the advertisement was started.
void ClaimMainReward();
bool ClaimAdBonus(int day);

}  // namespace DailyCalendar

}  // namespace redoubt
