/*
 * Loads the settings of an endless level and rejects those that the generators could not work
 * with.
 */
#include "modes/endless/run/endless_so.h"

#include <algorithm>

#include "base/data_error.h"
#include "modes/conveyor/generation/enemy_generator.h"

namespace redoubt {

REGISTER_ASSET(EndlessSO);

void EndlessSO::Describe(Fields& fields) {
    WaveRecipe::Describe(fields);
    FIELDS(CurveSteps, minWays, maxWays, minTiwst, maxTiwst, borderX, borderY, changeWaveInterval, enemyLevelCurve,
           waveAbilityActivateChance, waveAbilityWaveInterval, isWaveAbilityActive, rougeActivateChance,
           rougeWaveInterval, isRougeActive);
}

void EndlessSO::Validate() const {
    WaveRecipe::Validate();
    // Progress divides by CurveSteps, and a border of 0 would leave a road's next corner nowhere
    // to go.
    if (std::min({CurveSteps, borderX, borderY}) < 1) throw DataError("CurveSteps and the borders must be above 0");
    if (Scaled(scoreSpeedCurve, 0, CurveMultScore) < 1) throw DataError("the first wave needs a budget");
    // Levels are looked up by enemy type, so a kind without a curve would have no entry.
    if (enemyLevelCurve.size() != enemyWeightsSpeedCurve.size()) throw DataError("every enemy needs a level curve");
}

}  // namespace redoubt
