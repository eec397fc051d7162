#pragma once

#include <vector>

#include "level/enemies/generator_odds.h"

namespace redoubt {

/// Draws the obstacles of a generated map, each as often as its weight says.
class WeightedRandomObstacleCell {
public:
    /// There must be at least one.
    void init(std::vector<ObstacleChance> chances);
    /// The first one if all weights are 0.
    Template<> getRandom() const;

private:
    std::vector<ObstacleChance> list;
    int sum = 0;
};

}  // namespace redoubt
