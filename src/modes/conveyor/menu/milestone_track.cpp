/*
 * Turns one honor total into line fills by taking off the cost of each earlier milestone.
 */
#include "modes/conveyor/menu/milestone_track.h"

#include "base/numbers.h"
#include "modes/conveyor/conveyor_mode_so.h"

namespace redoubt {

int MilestoneTrack::Reached() const {
    int reached = 0;
    while (reached < SizeOf(_milestones) && WayTo(reached) == 1) ++reached;
    return reached;
}

float MilestoneTrack::WayTo(int milestone) const {
    int spare = _honor;
    for (const auto& passed : _milestones.first(milestone)) spare -= passed.requiredXpFromPrev;
    // Lets the last milestone ask for its right half without reading past the end.
    if (milestone == SizeOf(_milestones)) return spare >= 0 ? 1 : 0;
    // With costs 10 and 20 and honor 25, milestone 1 gets 15 / 20 = 0.75, so its left half is 0.5
    // full.
    return Clamp01(static_cast<float>(spare) / static_cast<float>(_milestones[milestone].requiredXpFromPrev));
}

float MilestoneTrack::LeftFill(int milestone) const {
    return milestone == 0 ? WayTo(0) : Clamp01(2 * WayTo(milestone) - 1);
}

float MilestoneTrack::RightFill(int milestone) const {
    return Clamp01(2 * WayTo(milestone + 1));
}

}  // namespace redoubt
