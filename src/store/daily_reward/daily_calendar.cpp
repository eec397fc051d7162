/*
 * Works out the day and its stage afresh on each call from the saved claim count, bonus flag,
 * finished flag and timer, the last measured against device up time. The two claim functions check
 * that state, change it through GameStateManager and then pay.
 */
#include "store/daily_reward/daily_calendar.h"

#include <algorithm>

#include "app/boot/device_up_time_manager.h"
#include "online/notifications/notif_manager.h"
#include "state/game_state_manager.h"
#include "store/catalogue/iap_manager.h"
#include "store/daily_reward/daily_reward_so.h"

namespace redoubt {

namespace DailyCalendar {

const std::vector<DailyRewardItem>& Days() {
    return IAPManager::Config().DailyReward.Rewards;
}

TimeSpan TimeToNextDay() {
    return TimeSpan(GameStateManager::State->NextDailyRewardTimer) - DeviceUpTimeManager::Now();
}

int CurrentDay() {
    const int claimed = GameStateManager::State->DailyRewardDay;
    // With 3 claims and time left the day is 2, the one just claimed; once the time is up it is 3,
    // which is due.
    return claimed > 0 && TimeToNextDay() > TimeSpan() ? claimed - 1 : std::max(0, claimed);
}

Stage CurrentStage() {
    const int day = CurrentDay();
    const int lastDay = static_cast<int>(Days().size()) - 1;
    if (GameStateManager::State->DailyRewardFinished || day > lastDay) return Stage::Over;
    if (day >= GameStateManager::State->DailyRewardDay) return Stage::MainReward;
    if (!GameStateManager::State->DailyRewardAdBonus) return Stage::AdBonus;
    return day == lastDay ? Stage::Over : Stage::Waiting;
}

int TimelineStart(int day, int length) {
    // Centres the day but stays within the calendar: with 30 days and a length of 7, day 10 starts
    // at 7 and day 29 at 23.
    return std::max(0, std::min(day - length / 2, static_cast<int>(Days().size()) - length));
}

void ClaimMainReward() {
    if (CurrentStage() != Stage::MainReward) return;
    // Looked up before the claim is recorded, since recording it changes the state that CurrentDay
    // reads.
    const DailyRewardItem& today = Days().at(CurrentDay());
    GameStateManager::ClaimDailyReward(true);
    for (const auto& reward : today.MainRewards) reward->Claim();
    NotifManager::UpdateDailyRewardNotif();
}

bool ClaimAdBonus(int day) {
    if (GameStateManager::State->DailyRewardDay != day + 1 || GameStateManager::State->DailyRewardAdBonus) return false;
    GameStateManager::ClaimDailyReward(false);
    for (const auto& reward : Days().at(day).AdRewards) reward->Claim();
    return true;
}

}  // namespace DailyCalendar

}  // namespace redoubt
