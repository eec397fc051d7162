#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/numbers.h"
#include "base/ordered_map.h"
#include "state/record/nullable.h"

namespace redoubt {

/// The player's progress in one campaign season, and the base of each mode's record.
struct Season {
    static constexpr int kLevelCount = 20;
    static constexpr int kMostStars = 3;

    int Money = 0;
    int SpentMoney = 0;
    /// The stars of each passed level, in order. Only campaign seasons and live events have the list.
    NullableList<uint8_t> LevelStars;
    /// By turret: one entry for each root upgrade owned, holding the number of sub-upgrades bought under it.
    OrderedMap<std::string, std::vector<int>> HangarTurrets;
    /// By power-up: the levels owned.
    OrderedMap<std::string, int> HangarPowerUps;

    int GetMoney() const { return ClampToInt(int64_t{Money} - SpentMoney); }
    int PassedCount() const { return static_cast<int>(LevelStars.size()); }
    int StarCount() const;
    /// The hangar's turrets, a line each, for the log.
    std::string ToString() const;

    void Describe(Fields& fields);
};

/// A wave at which a level was lost. The modes have negative season numbers.
struct SeasonLevelWave {
    int season = 0;
    int level = 0;
    int wave = 0;

    bool operator==(const SeasonLevelWave&) const = default;
    void Describe(Fields& fields);
};

}  // namespace redoubt
