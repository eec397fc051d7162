#pragma once

#include <span>

#include "combat/upgrades/upgrades_info.h"

namespace redoubt {

struct TurretData;
struct TurretSO;

/// The rules that turn a turret's tables into its numbers. None resets the record first, and a level past the end of a
/// table applies nothing.
namespace TurretSOExtention {

/// No table slows an enemy by more than this.
constexpr float kMostSlowDown = 0.85f;

void ApplyUpgrade(const UpgradesInfo::UpgradeInfo& step, TurretData& data);
/// As a rogue card acts on a shooter: it sets the slow-down outright, and can change the splash and the sector.
void ApplyRunTimeUpgrade(const UpgradesInfo::UpgradeInfo& step, TurretData& data);

/// The base step of a level, and those that the hangar of the record in force has earned.
std::span<const UpgradesInfo::UpgradeInfo> EarnedSteps(const TurretSO& turret, int level);

/// The `EarnedSteps`.
void LevelUpDataMainNoGarbage(const TurretSO& turret, int level, TurretData& data);
/// The first four steps, whatever the hangar holds.
void LevelUpDataTrainNoGarbage(const TurretSO& turret, int level, TurretData& data);
/// What that one level multiplies onto the numbers of the level before it.
TurretData& LevelUpDataEndlessNoGarbage(const TurretSO& turret, int level, TurretData& data);
void ApplyEndlessHangarUpgrade(const TurretSO& turret, TurretData& data);

}  // namespace TurretSOExtention
}  // namespace redoubt
