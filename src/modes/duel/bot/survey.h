#pragma once

namespace redoubt {

class TurretCell;

/// Less damage a second than this is what rounding leaves on a cell after the guns around it have gone.
constexpr float kNoDanger = 0.01f;

/// The length of the path that a turret covers, by the table for its kind; 0 for a kind without one.
int RoadCoveredBy(const TurretCell& turret, int path);

}  // namespace redoubt
