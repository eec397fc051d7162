#include "app/boot/device_up_time_manager.h"

#include "base/log.h"
#include "engine/scene/time.h"
#include "state/game_state_manager.h"

namespace redoubt {

REGISTER_COMPONENT(DeviceUpTimeManager);

TimeSpan DeviceUpTimeManager::Now() {
    return TimeSpan::FromMilliseconds(static_cast<double>(GameStateManager::GetCurrentOsUpTime()));
}

void DeviceUpTimeManager::SetLastUpTime() {
    GameStateManager::SetLatestOsUptime();
}

// Not left to the first frame: the services that follow read the clock, and the first save would stamp it.
void DeviceUpTimeManager::Initialize() {
    const TimeSpan lastStamp = TimeSpan::FromMilliseconds(static_cast<double>(GameStateManager::State->lastOsUptime));
    GameStateManager::CheckDeviceShutDown();
    _absence = std::max(TimeSpan(), Now() - lastStamp);
    Log::Info("absence: {}", _absence.ToString());
}

void DeviceUpTimeManager::FrameUpdate() {
    _timer += Time::RealDelta();
    if (_timer <= UPDATE_UP_TIME_INTERVAL) return;
    RestTimer();
    SetLastUpTime();
}

}  // namespace redoubt
