/*
 * Names the members of an event's definition that pass between the structs and JSON; the structs
 * nest, so describing an event brings in its levels, their milestones and the rewards of those.
 */
#include "liveops/events/live_ops_data.h"

#include "base/fields.h"

namespace redoubt {

void EventObjectiveData::Describe(Fields& fields) {
    FIELDS(minObject, maxObject, cells, type, isRandom);
}

void EventReward::Describe(Fields& fields) {
    FIELDS(count, reward);
}

void EventLevel::Describe(Fields& fields) {
    FIELDS(objective, contentMode, index, milestone, objectiveData);
}

void LiveOpsData::Describe(Fields& fields) {
    FIELDS(branch, startTimeEncoded, entranceFee, durationEncoded, eventId, title, progType, showRewards, HangarIndex,
           levels, spriteName, hasHangar, hasAddTower, eventName, skin);
}

}  // namespace redoubt
