#include "liveops/events/live_ops_data_manager.h"

#include "app/game/game_manager.h"

namespace redoubt {

const LiveOpsData& LiveOpsDataManager::GetCurrentData() {
    return data.at(GameManager::CurrentEventIndex());
}

}  // namespace redoubt
