/*
 * Gives the rest of the game the hangar and the record of the mode being played, and drops the
 * cached list of purchases when money or tokens change. That list is worked out again only when it
 * is next asked for.
 */
#include "meta/hangar/hangar_manager.h"

#include "app/events/event_manager.h"
#include "app/scenes/level_scene_manager.h"
#include "state/progress/game_progress_manager.h"

namespace redoubt {

REGISTER_COMPONENT(HangarManager);

void HangarManager::Initialize() {
    // The cached states say what is sold, and buying spends one of these two currencies, so a
    // change in either may have made them out of date.
    EventManager::Subscribe(EventKeys::ON_MONEY_CHANGED, this, ResetHangarState);
    EventManager::Subscribe(EventKeys::ON_TOKEN_CHANGED, this, ResetHangarState);
}

const std::vector<EachHangarItem>& HangarManager::GetCurrentHangarTurrets() {
    return LevelSceneManager::GetCurrentHangarInfo()->Turrets;
}

const std::vector<EachHangarItem>& HangarManager::GetCurrentHangarPowerUps() {
    return LevelSceneManager::GetCurrentHangarInfo()->PowerUps;
}

const Season& HangarManager::CurrentRecord() {
    // It is static so that the returned reference stays valid after the call.
    static const Season kEmpty;
    const Season* record = GameProgressManager::CurrentSeason();
    return record != nullptr ? *record : kEmpty;
}

}  // namespace redoubt
