/*
 * Picks a template by subtracting weights from a random draw until one covers what is left.
 */
#include "level/board/weighted_random_obstacle_cell.h"

#include "engine/scene/random.h"

namespace redoubt {

void WeightedRandomObstacleCell::init(std::vector<ObstacleChance> chances) {
    list = std::move(chances);
    sum = 0;
    for (const ObstacleChance& chance : list) sum += chance.weight;
}

Template<> WeightedRandomObstacleCell::getRandom() const {
    int draw = Random::Game().Range(1, sum + 1);
    for (const ObstacleChance& chance : list) {
        // With weights 2 and 3, a draw of 4 passes the first, becomes 2, and picks the second.
        if (chance.weight >= draw) return chance._template;
        draw -= chance.weight;
    }
    return list.at(0)._template;
}

}  // namespace redoubt
