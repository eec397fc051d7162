#pragma once

#include "modes/conveyor/generation/conveyor_random_so.h"
#include "records/wave.h"

namespace redoubt {

struct TurretWeights {
    int sniper = 4;
    int cannon = 4;
    /// How much of a gun's range counts.
    float rangeShare = 0.9f;
};

/// How hard the turrets on the board press on each path.
std::vector<int> CalculateTurretScore(const TurretWeights& weights = {});
int Scaled(const Curve& curve, float progress, int multiplier);
/// Each road's part of the budget. Shares that come to nothing in all favour the spare road.
std::vector<int> SplitWays(int budget, std::vector<int> shares, int noise, int spareRoad);
/// A count for each kind. The last enemy may overdraw the budget.
std::vector<int> GenerateEnemy(const WaveRecipe& config, float progress, int budget);
Attack MakeAttack(const WaveRecipe& config, float progress, int road, int kind, int count);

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
