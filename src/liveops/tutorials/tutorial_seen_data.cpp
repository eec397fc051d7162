/*
 * Finds a group by a linear search for the exact ID, so a repeated entry does no harm.
 */
#include "liveops/tutorials/tutorial_seen_data.h"

#include "base/fields.h"

namespace redoubt {

bool TutorialSeenData::IsGroupTutorialSeen(std::string_view id) const {
    return std::ranges::find(SeenTutorials, id) != SeenTutorials.end();
}

void TutorialSeenData::Describe(Fields& fields) {
    FIELDS(SeenTutorials);
}

}  // namespace redoubt
