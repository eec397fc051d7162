/*
 * Hands the four fields of a reward to a `Fields` visitor.
 */
#include "records/tactical_reward.h"

#include "base/fields.h"

namespace redoubt {

void TacticalReward::Describe(Fields& fields) {
    FIELDS(rewardType, intParameter, extraPowerParameter, extraPowerName);
}

}  // namespace redoubt
