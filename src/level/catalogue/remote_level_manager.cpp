#include "level/catalogue/remote_level_manager.h"

#include "level/data/level_data.h"

namespace redoubt {

LevelData RemoteLevelManager::GetLevelData(const std::string& levelName) {
    throw DataError("there is no level " + levelName);
}

}  // namespace redoubt
