#pragma once

#include "records/wave.h"

namespace redoubt {

struct EndlessSO;

/// Makes the waves of one endless run. The budget and the enemies' levels only ever grow.
class EndlessEnemyGenerator {
public:
    /// `pressures` has an entry for each road.
    Wave Generate(const EndlessSO& config, int waveCount, std::vector<int> pressures);
    /// For each attack, the level of each of its enemies.
    std::vector<std::vector<int>> setLevels(const EndlessSO& config, int waveCount, const Wave& wave, int bonus);
    /// Arms a blow against the turrets, or else perhaps an offer of cards.
    static void setSurprise(const EndlessSO& config, int waveCount);

private:
    int baseScore = 0;
    std::vector<int> enemyLevels;
};

}  // namespace redoubt
