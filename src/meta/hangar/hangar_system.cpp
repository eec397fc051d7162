/*
 * Keeps the hangar screen's selection and a cached list of the campaign's purchases, all in static
 * members shared by the whole game. The selection is plain storage that the two Select methods
 * write, each only its own part. The list is built on first request and lives until
 * ResetHangarState() drops it.
 */
#include "meta/hangar/hangar_system.h"

#include "app/scenes/level_scene_manager.h"
#include "base/numbers.h"
#include "combat/turrets/turret_so.h"
#include "meta/hangar/hangar_config_so.h"
#include "state/game_state_manager.h"

namespace redoubt {

std::string HangarSystem::SelectedHangarItemName() {
    // The item goes before the turret, but either name serves as the key, since
    // HangarItemSO::Validate() holds an item to the name of its Turret.
    if (_selectedHangarItemSo) return _selectedHangarItemSo->Name();
    return SelectedTurretSo ? SelectedTurretSo->Name() : "";
}

void HangarSystem::SelectHangarItem(Asset<HangarItemSO> item, HangarItemTypes hangarItemType) {
    _selectedHangarItemSo = item;
    _hangarItemType = hangarItemType;
}

void HangarSystem::SelectHangarUpgrade(Asset<TurretSO> turretSo, const HangarItemSO::RootUpgrade* rootUpgrade,
                                       Asset<HangarItemSO> hangarItemSo, int index) {
    SelectedTurretSo = turretSo;
    // This is a bare pointer and does not keep the upgrade alive; the asset that holds it must
    // stay loaded while it is selected.
    SelectedRootUpgrade = rootUpgrade;
    _selectedHangarItemSo = hangarItemSo;
    _selectedUpgradeIndex = index;
}

const std::vector<HangarItemState>& HangarSystem::HangarItemsState() {
    if (!_hangarItemsState) _hangarItemsState = CalculateHangarState();
    // The reference leads into the cache, so callers must not hold it across a reset.
    return *_hangarItemsState;
}

std::vector<HangarItemState> HangarSystem::CalculateHangarState() {
    const std::vector<Season>& records = GameStateManager::State->Seasons;
    const auto& seasons = LevelSceneManager::Seasons();
    std::vector<HangarItemState> states;
    // Only seasons with both a record and a configuration count: with two records and five
    // configured seasons, just 0 and 1 are listed.
    for (int season = 0; season < std::min(SizeOf(records), SizeOf(seasons)); ++season) {
        const Season& record = records[season];
        for (const HangarStep& step : seasons[season].HangarConfig->Steps()) {
            // Locked goes by the unlock level alone. A step whose forerunners are still unbought
            // can therefore be neither sold nor locked.
            states.push_back({step.type, step.info->PriceType, step.info->Price, step.IsSold(record),
                              !step.IsUnlocked(record), season});
        }
    }
    return states;
}

}  // namespace redoubt
