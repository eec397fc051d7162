/*
 * Reports the bot's side of a duel as one look section, worked out afresh at each look. Turrets
 * and upgrades are counted from the list that both players share; the rest comes from the match,
 * the wave spawner, the obstacle marker and the bot. Without a bot it reads as null.
 */
#include <algorithm>

#include "combat/turrets/turret_cell.h"
#include "combat/upgrades/base_turret_upgrade.h"
#include "level/board/obstacle_cell.h"
#include "level/markers/obstacle_pointer.h"
#include "level/match/level_manager.h"
#include "level/waves/wave_spawner.h"
#include "modes/duel/bot/ai.h"
#include "tools/drive/command.h"

namespace redoubt::drive {
namespace {

const LookSection kBot("bot", [] {
    if (!AI::Instance) return Json();
    int turrets = 0;
    int upgrades = 0;
    for (const Ref<TurretCell>& turret : TurretCell::AvailableTurrets) {
        if (turret->isPlayer1) continue;
        ++turrets;
        // A sum of levels, not of upgraded turrets: levels 0, 1 and 2 add up to 3.
        upgrades += turret->upgrade->Level;
    }
    return Json(Json::Members{{"hearts", int{LevelManager::Instance->Health2}},
                              {"money", LevelManager::Instance->Money2},
                              {"wave", WaveSpawner::Instance->CurrentWaveIndex(false) + 1},
                              {"turrets", turrets},
                              {"upgrades", upgrades},
                              {"attackers", AI::Instance->attackList.size()},
                              {"aims", static_cast<bool>(ObstaclePointer::Cell2)}});
});

}  // namespace
}  // namespace redoubt::drive
