#pragma once

#include <vector>

#include "meta/hangar/upgrade_system.h"

namespace redoubt {

struct LevelData;

/// The game's door to the hangar's purchases: all of `UpgradeSystem`, and what the coming level asks of the hangar.
class UpgradeManager : public UpgradeSystem {
public:
    /// The level that is about to be played.
    static void LoadConfig(const LevelData& config);
    /// The indices of the turret's root upgrades in which the player has less than that level asks for.
    static std::vector<int> CalculateTurretMinimumUpgrade(const std::string& turretName);
};

}  // namespace redoubt
