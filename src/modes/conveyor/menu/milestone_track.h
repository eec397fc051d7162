#pragma once

#include <span>

namespace redoubt {

struct ConveyorModeMileStoneReward;

/// How far an amount of honor has come along the conveyor mode's milestones.
class MilestoneTrack {
public:
    MilestoneTrack(std::span<const ConveyorModeMileStoneReward> milestones, int honor)
        : _milestones(milestones), _honor(honor) {}

    int Reached() const;
    /// The share of the way from the milestone before to this one; past the last, all of it.
    float WayTo(int milestone) const;
    /// Each milestone draws the line from halfway to its neighbours; the first, from the start.
    float LeftFill(int milestone) const;
    float RightFill(int milestone) const;

private:
    std::span<const ConveyorModeMileStoneReward> _milestones;
    int _honor;
};

}  // namespace redoubt
