#pragma once

#include <string>
#include <vector>

namespace redoubt {

struct LevelData;

/// The game's door to the hangar's purchases.
class UpgradeManager {
public:
    /// The level that is about to be played.
    static void LoadConfig(const LevelData& /*config*/) {}
    /// The indices of the turret's root upgrades in which the player has less than that level asks for.
    static std::vector<int> CalculateTurretMinimumUpgrade(const std::string& /*turretName*/) { return {}; }
};

}  // namespace redoubt
