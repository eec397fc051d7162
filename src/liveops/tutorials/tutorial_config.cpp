/*
 * Rejects a configuration with a repeated group ID, a sequence without steps, or a step that waits
 * for a tap on an absent hand.
 */
#include "liveops/tutorials/tutorial_config.h"

#include <set>

namespace redoubt {

REGISTER_ASSET(TutorialConfig);

void TutorialConfig::Validate() const {
    std::set<std::string> ids;
    for (const TutorialGroupData& group : Groups) {
        if (!ids.insert(group.ID).second) throw DataError("two groups are called " + group.ID);
        for (const TutorialSequenceData& sequence : group.Sequencess) {
            // The player opens a sequence at index 0 and compares with its last step, so both must
            // exist.
            if (sequence.Tutorials.empty()) throw DataError(sequence.ID + " has no step");
            for (const TutorialData& step : sequence.Tutorials) {
                if (step.SeenAction == TutorialSeenAction::PointerTap && !step.HandData.Has)
                    throw DataError(sequence.ID + " waits for a tap on a hand that it does not show");
            }
        }
    }
}

}  // namespace redoubt
