/*
 * Works out the numbers and switches that one belt runs by, from the level, the player's state and
 * the content mode. In the conveyor mode the pace comes from the player's upgrades, elsewhere from
 * the given configuration. Nothing is kept between calls, so ConveyorUI asks again before a draw
 * to catch changes made while the level runs.
 */
#include "modes/conveyor/belt/belt_rules.h"

#include "app/game/game_manager.h"
#include "app/resources/common_resource_manager.h"
#include "base/numbers.h"
#include "level/match/level_manager.h"
#include "modes/conveyor/conveyor_config.h"
#include "modes/conveyor/conveyor_mode_data.h"
#include "modes/conveyor/conveyor_mode_so.h"
#include "modes/conveyor/conveyor_upgrades.h"
#include "records/level_data.h"
#include "state/game_state_manager.h"

namespace redoubt {

BeltRules BeltRules::InForce(const ConveyorConfig& config) {
    const GameState& player = *GameStateManager::State;
    BeltRules rules;
    rules.usesPool = LevelManager::Instance->Config->UsePoolRandomConveyor;
    // Without conveyor-mode data the list stays empty, and CardDealer then holds back the kinds in
    // lockedItems.
    if (player.ConveyorMode) rules.unlockedItems = player.ConveyorMode->unlockedItems;

    // Fields that a branch leaves out keep their defaults: no tutorial here, no golden bonus and
    // no series of swaps in the other.
    if (GameManager::CurrentContentMode() == ContentMode::ConveyorMode) {
        const ConveyorUpgrades& upgrades = *CommonResourceManager::ConveyorModeConfig()->upgrades;
        rules.dealSeconds = upgrades.Current(BeltTrack::timer);
        rules.goldenPercent = upgrades.Current(BeltTrack::addedGoldenCardPercent);
        // The fraction is dropped, so 29.9 gives 29 seconds.
        rules.resetSeconds = TruncateToInt(upgrades.Current(BeltTrack::refreshColdown));
        rules.resets = TruncateToInt(upgrades.Current(BeltTrack::refreshCount));
    } else {
        rules.dealSeconds = static_cast<float>(config.RespawnCardTimer);
        rules.resetSeconds = config.ResetButtonTimer;
        rules.dealsOnlyFirstLevel = !player.SeenTutorials.IsGroupTutorialSeen("conveyor");
        // Needs both tutorials unseen. With only the second one seen, cards are still held to the
        // first level but come from the ordinary opening.
        rules.dealsTutorialCards =
            rules.dealsOnlyFirstLevel && !player.SeenTutorials.IsGroupTutorialSeen("conveyor_tree");
    }
    return rules;
}

}  // namespace redoubt
