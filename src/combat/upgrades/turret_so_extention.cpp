/*
 * Folds steps from the tables into a turret's numbers, in place. A step is a list of keys and
 * values: some keys multiply the present number, `TargetCount` adds to it, and others, such as the
 * durations, replace it. The level functions choose which steps count in a mode and pass them to
 * `ApplyUpgrade`, while `ApplyRunTimeUpgrade` takes a single card. Both treat a few keys in their
 * own way and leave the rest to `ApplyCommon`.
 */
#include "combat/upgrades/turret_so_extention.h"

#include "app/resources/common_resource_manager.h"
#include "app/utilities/utilities.h"
#include "base/log.h"
#include "base/numbers.h"
#include "combat/turrets/turret_data.h"
#include "combat/turrets/turret_so.h"
#include "modes/endless/endless_mode_so.h"
#include "modes/endless/endless_turrets_so.h"
#include "state/game_state_manager.h"
#include "state/progress/game_progress_manager.h"

namespace redoubt::TurretSOExtention {
namespace {

using Step = UpgradesInfo::UpgradeInfo;

constexpr int kTrainSteps = 4;
constexpr int kLevelsPerBand = 10;
constexpr int kLastBand = 3;

// The tables give durations in seconds, but `TurretData` keeps whole ticks.
int Ticks(float seconds) {
    return Utilities::RoundedTicks(seconds);
}

/// The keys that mean the same in a table and on a card.
void ApplyCommon(UpgradeKey key, float value, TurretData& data) {
    switch (key) {
        case UpgradeKey::Radius: data.Radius *= value; break;
        case UpgradeKey::FireRate: data.FireRate *= value; break;
        case UpgradeKey::Damage: data.Damage *= value; break;
        case UpgradeKey::ReducePenetration: data.PenetrateDamageReduction *= value; break;
        case UpgradeKey::ExplosionRange: data.ExplosionRange *= value; break;
        // The fraction is dropped before the sum, so 1.8 adds one target.
        case UpgradeKey::TargetCount: data.TargetCount += TruncateToInt(value); break;
        case UpgradeKey::DamagePerSec: data.DamagePerSec = value; break;
        case UpgradeKey::ArcAngle: data.ArcAngle = value; break;
        case UpgradeKey::InnerRadius: data.InnerRadius = value; break;
        case UpgradeKey::Duration: data.Duration = Ticks(value); break;
        case UpgradeKey::Duration2: data.Duration2 = Ticks(value); break;
        case UpgradeKey::StunDuration: data.StunDuration = Ticks(value); break;
        case UpgradeKey::SlowDownDuration: data.SlowDownDuration = Ticks(value); break;
        case UpgradeKey::LifeTime: data.LifeTime = Ticks(value); break;
        // An unknown key is logged and passed over; the rest of its step still applies.
        default: Log::Error("Invalid Upgrade Key");
    }
}

std::span<const Step> FirstSteps(const TurretSO& turret, int level, int count) {
    if (!IsIndexOf(turret.UpgradesInfoList, level)) return {};
    const std::span<const Step> steps = turret.UpgradesInfoList[level].Upgrade;
    // The count is cut to what the table has: 4 asked of 3 steps give 3. The span only views the
    // turret's own list, so it must not outlive the asset or a change to that list.
    return steps.first(std::clamp(count, 0, SizeOf(steps)));
}

/// Its first list holds the bands, and its second the growth that the hangar gives.
const TurretSO& EndlessEntry(const TurretSO& turret) {
    return *CommonResourceManager::EndlessConfig()->weaponData->getTurret(turret.Name());
}

}  // namespace

void ApplyUpgrade(const Step& step, TurretData& data) {
    for (const auto& [key, value] : step.Sub) {
        switch (key) {
            case UpgradeKey::Influence: data.Influance *= value; break;
            case UpgradeKey::SlowDownPercent:
                // The cap comes after the product: 0.5 times 1.5 gives 0.75, and a further 1.5
                // would give 1.125, which is held at 0.85.
                data.SlowDownPercent = std::min(data.SlowDownPercent * value, kMostSlowDown);
                break;
            default: ApplyCommon(key, value, data);
        }
    }
}

void ApplyRunTimeUpgrade(const Step& step, TurretData& data) {
    for (const auto& [key, value] : step.Sub) {
        switch (key) {
            case UpgradeKey::SlowDownPercent: data.SlowDownPercent = value; break;
            case UpgradeKey::AoeDamage: data.AoeDamage *= value; break;
            case UpgradeKey::StartAngle: data.startAngle = value; break;
            case UpgradeKey::EndAngle: data.endAngle = value; break;
            default: ApplyCommon(key, value, data);
        }
    }
}

std::span<const Step> EarnedSteps(const TurretSO& turret, int level) {
    const std::vector<int> bought = GameProgressManager::GetHangarTurretUpgrades(turret.Name());
    // The hangar record counts bought steps by level, on top of the base step: 2 bought give the
    // first 3 steps, and a level without an entry gives the base alone.
    return FirstSteps(turret, level, 1 + (IsIndexOf(bought, level) ? bought[level] : 0));
}

void LevelUpDataMainNoGarbage(const TurretSO& turret, int level, TurretData& data) {
    // Table order matters for the keys that replace, where the last step wins.
    for (const Step& step : EarnedSteps(turret, level)) ApplyUpgrade(step, data);
}

void LevelUpDataTrainNoGarbage(const TurretSO& turret, int level, TurretData& data) {
    for (const Step& step : FirstSteps(turret, level, kTrainSteps)) ApplyUpgrade(step, data);
}

TurretData& LevelUpDataEndlessNoGarbage(const TurretSO& turret, int level, TurretData& data) {
    // The hangar's growth goes in once, at level 0. Later levels build on numbers that already
    // contain it, and repeating it would compound its factors.
    if (level == 0) ApplyEndlessHangarUpgrade(turret, data);
    // Band 0 belongs to level 0 alone. Levels 1 to 9 use band 1, 10 to 19 band 2 and 20 to 29 band
    // 3; from level 30 the band is past the last, and the numbers stay as they are.
    const int band = level == 0 ? 0 : level / kLevelsPerBand + 1;
    if (band <= kLastBand) ApplyUpgrade(EndlessEntry(turret).UpgradesInfoList.at(0).Upgrade.at(band), data);
    return data;
}

void ApplyEndlessHangarUpgrade(const TurretSO& turret, TurretData& data) {
    const std::vector<Step>& growth = EndlessEntry(turret).UpgradesInfoList.at(1).Upgrade;
    // This has to be a copy, because the loop overwrites its values and the asset must keep its
    // own.
    Step step = growth.at(0);
    for (size_t i = 0; i < step.Sub.size(); ++i) {
        auto& [key, value] = step.Sub[i];
        // Bounds pair with values by position and not by key, so both steps must list their keys
        // in the same order. A shorter list of bounds makes `at` throw.
        const float bound = growth.at(1).Sub.at(i).Value;
        value = GameStateManager::EndlessHangarCalculate(turret.Name(), std::trunc(value), bound,
                                                         key == UpgradeKey::FireRate);
    }
    ApplyUpgrade(step, data);
}

}  // namespace redoubt::TurretSOExtention
