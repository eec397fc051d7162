#include "engine/scene/time.h"
#include "state/game_state_manager.h"

namespace redoubt {

int64_t GameStateManager::GetCurrentOsUpTime() {
    return Clock::UpTimeMilliseconds() + (State ? State->OsUptimeReminder : 0);
}

void GameStateManager::CheckDeviceShutDown() {
    if (State->lastOsUptime <= GetCurrentOsUpTime()) return;
    State->OsUptimeReminder = State->lastOsUptime;
    Save();
}

void GameStateManager::SetLatestOsUptime() {
    State->lastOsUptime = GetCurrentOsUpTime();
    Save();
}

}  // namespace redoubt
