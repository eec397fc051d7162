#pragma once

#include "level/waves/wave.h"
#include "modes/conveyor/generation/conveyor_random_so.h"

namespace redoubt {

/// How hard the turrets on the board press on each path.
std::vector<int> CalculateTurretScore();

/// Makes the waves of one conveyor play. A growing budget is shared out among the roads, most of it where the defence
/// is strongest, and spent on enemies.
class EnemyGenerator {
public:
    /// `progress` runs from 0 at the first wave towards 1; `pressures` has an entry for each road.
    Wave Generate(const ConveyorRandomSO& config, float progress, std::vector<int> pressures);

private:
    int baseScore = 0;
};

}  // namespace redoubt
