/*
 * Names the saved members of the event records; those that extend `Season` call its `Describe`
 * first, without which the inherited members would be left out.
 */
#include "liveops/events/liveops_event.h"

namespace redoubt {

void LiveopsEvent2::Describe(Fields& fields) {
    Season::Describe(fields);
    FIELDS(index, TryCount, lastCount, lastMilestoneAchieved, PackPurchased, extraParameters);
}

void EventPackData::Describe(Fields& fields) {
    FIELDS(eventPackIndex, condition);
}

void LiveopsEvent::Describe(Fields& fields) {
    Season::Describe(fields);
    FIELDS(index, TryCount, lastMilestoneAchieved, lastMilestoneAchieved_V2, PercentageExchangeMoney,
           LastOfferPackMilestone, PackPurchased, EventAntiAirCraftTutorial, isStarEarnedBefore, extraParameters,
           eventPackDatas);
}

}  // namespace redoubt
