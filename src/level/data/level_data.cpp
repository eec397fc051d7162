/*
 * Answers questions about a level from its own data and the state of the game: which turret limits
 * apply, which story it belongs to and what saving a wave costs. Limits hold a turret's ID while
 * the hangar and the callers use names, so `TurretNameOf` translates for both lookups.
 */
#include "records/level_data.h"

#include "app/scenes/level_scene_manager.h"
#include "base/numbers.h"
#include "combat/turrets/turret_so.h"
#include "combat/turrets/turrets_manager.h"
#include "level/waves/wave_spawner.h"
#include "modes/story/story_level_manager.h"
#include "state/progress/game_progress_manager.h"

namespace redoubt {
namespace {

/// Empty for a slot without a turret.
std::string TurretNameOf(const LimitationInfo& limit) {
    const auto turret = limit.TurretID != TurretID::None ? TurretsManager::GetTurret(limit.TurretID) : nullptr;
    return turret ? turret->Name() : "";
}

}  // namespace

void LevelData::SetTurretUpgradeLimitationBasedOnHangar() {
    for (LimitationInfo& limit : Turrets) {
        const std::string name = TurretNameOf(limit);
        if (!GameProgressManager::IsHangarTurretExist(name)) continue;
        // Only ever lowers the limit, and does so in place: with three hangar upgrades a limit of
        // 5 becomes 3, and a limit of 2 stays.
        limit.Upgrade = std::min(limit.Upgrade, SizeOf(GameProgressManager::GetHangarTurretUpgrades(name)));
    }
}

LimitationInfo LevelData::GetTurretLimitation(const std::string& turretName) const {
    // The first match wins and is returned as a copy; a turret that is not listed gets a default
    // limitation.
    const auto found = std::ranges::find(Turrets, turretName, TurretNameOf);
    return found != Turrets.end() ? *found : LimitationInfo{};
}

Asset<StoryLevelConfigSO> LevelData::StorySequence() const {
    return StoryLevelManager::GetStory(StoryID);
}

int LevelData::SaveWavePrice() const {
    const std::vector<InflatableInt>& prices = LevelSceneManager::GetCurrentSeasonInfo().SaveWavePrice;
    // Needed before the clamp, whose upper bound would be -1 here.
    if (prices.empty()) return 0;
    // A downloaded level may have more waves than its season has prices.
    return prices[std::clamp(WaveSpawner::Instance->CurrentWaveIndex(), 0, SizeOf(prices) - 1)];
}

}  // namespace redoubt
