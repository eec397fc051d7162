#include "liveops/events/live_ops_data_manager.h"

#include "app/game/game_manager.h"

namespace redoubt {

const LiveOpsData& LiveOpsDataManager::GetCurrentData() {
    return data.at(GameManager::CurrentEventIndex());
}

bool LiveOpsDataManager::isEventAvailable() {
    const int index = GameManager::CurrentEventIndex();
    return index >= 0 && index < std::ssize(data) && GameManager::CurrentLevel < std::ssize(data[index].levels);
}

bool LiveOpsDataManager::CheckMode(EventObjectiveType objective) {
    return isEventAvailable() && GetCurrentData().levels.at(GameManager::CurrentLevel).objective == objective;
}

}  // namespace redoubt
