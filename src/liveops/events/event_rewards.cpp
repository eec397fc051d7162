/*
 * Pays out event progress: milestones reached on a level, and leftover event cash turned into
 * ordinary cash.
 */
#include "liveops/events/event_rewards.h"

#include "app/analytics/log_manager.h"
#include "app/game/game_manager.h"
#include "base/numbers.h"
#include "state/game_state_manager.h"

namespace redoubt {

std::vector<int> PayMilestones(LiveopsEvent2& record, int level, const std::vector<EventReward>& milestones) {
    std::vector<int> paid;
    int& lastPaid = record.lastMilestoneAchieved.at(level);
    // One call may pay several milestones. lastPaid is a reference, so each step advances the
    // record itself before Save.
    while (IsIndexOf(milestones, lastPaid + 1) && record.lastCount.at(level) >= milestones[lastPaid + 1].count) {
        const EventReward& milestone = milestones[++lastPaid];
        for (const TacticalReward& reward : milestone.reward) GameStateManager::AddReward(reward);
        GameStateManager::Save();
        LogManager::ConveyorLiveOpsMilestone(milestone.count);
        paid.push_back(lastPaid);
    }
    return paid;
}

int ConvertEventCash(LiveopsEvent2& record) {
    // Whole units only: at a rate of 10, say, 57 gives 5, spends 50 and leaves 7.
    const int cash = record.GetMoney() / kEventCashPerCash;
    if (cash <= 0) return 0;
    record.SpentMoney += cash * kEventCashPerCash;
    GameManager::EarnMoney(cash, "EndEvent", {.isPurchased = true});
    return cash;
}

}  // namespace redoubt
