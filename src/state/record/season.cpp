/*
 * Sums the stars, prints the hangar and lists the fields that are saved.
 */
#include "state/record/season.h"

#include <numeric>

#include <fmt/format.h>

namespace redoubt {

// The starting 0 makes the sum an int, though the stars are bytes. A missing list reads as empty
// and gives 0.
int Season::StarCount() const {
    return std::accumulate(LevelStars.begin(), LevelStars.end(), 0);
}

std::string Season::ToString() const {
    std::string text;
    for (const auto& [name, levels] : HangarTurrets) {
        text += fmt::format("Key: {} -> Values: [{}] \n", name, fmt::join(levels, ", "));
    }
    return text;
}

void Season::Describe(Fields& fields) {
    FIELDS(Money, SpentMoney, LevelStars, HangarTurrets, HangarPowerUps);
}

void SeasonLevelWave::Describe(Fields& fields) {
    FIELDS(season, level, wave);
}

}  // namespace redoubt
