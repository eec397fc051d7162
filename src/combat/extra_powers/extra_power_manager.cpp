#include "combat/extra_powers/extra_power_manager.h"

#include "app/events/event_manager.h"
#include "state/game_state_manager.h"

namespace redoubt {

void ExtraPowerManager::AddExtraPower(const std::string& extraPowerName, int count) {
    GameStateManager::State->ExtraPowers.FindOrAdd(extraPowerName).Count += count;
    EventManager::Fire(EventKeys::ON_EXTRA_POWERUP_REFRESH);
    GameStateManager::Save();
}

}  // namespace redoubt
