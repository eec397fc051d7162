/*
 * Compares what the player owns of a turret with what the coming level asks, one root at a time.
 */
#include "meta/hangar/upgrade_manager.h"

#include "base/numbers.h"
#include "records/level_data.h"
#include "state/progress/game_progress_manager.h"

namespace redoubt {

namespace {

LevelData comingLevel;

}  // namespace

void UpgradeManager::LoadConfig(const LevelData& config) {
    comingLevel = config;
}

std::vector<int> UpgradeManager::CalculateTurretMinimumUpgrade(const std::string& turretName) {
    const LimitationInfo limitation = comingLevel.GetTurretLimitation(turretName);
    if (limitation.TurretID == TurretID::None) return {};

    const std::vector<int> owned = GameProgressManager::GetHangarTurretUpgrades(turretName);
    std::vector<int> lacking;
    for (int root = 0; root < SizeOf(limitation.MinimumUpgrade); ++root) {
        // The record holds the index of the last step owned, so owned {1} against a minimum of {2,
        // 1} counts 2 and 0 steps and returns {1}.
        const int stepsOwned = IsIndexOf(owned, root) ? owned[root] + 1 : 0;
        if (stepsOwned < limitation.MinimumUpgrade[root]) lacking.push_back(root);
    }
    return lacking;
}

}  // namespace redoubt
