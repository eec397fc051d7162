/*
 * Builds level scene names from a zero-based index, finds the current level's number by content
 * mode, and maps a requested name to the scene that is loaded.
 */
#include "app/scenes/scene_names.h"

#include "app/game/game_manager.h"
#include "app/remote_config/remote_config_utils.h"
#include "app/scenes/level_scene_manager.h"
#include "base/format.h"
#include "engine/assets/data.h"
#include "liveops/events/live_ops_data_manager.h"

namespace redoubt::SceneNames {

std::string CreateSceneName(std::string_view header, int levelIndex) {
    return Format("{0}{1}{2:000}", header, LEVEL_SEPARATOR, levelIndex + 1);
}

int GetCurrentLevelNumber() {
    switch (GameManager::CurrentContentMode()) {
        case ContentMode::ConveyorBelt: return GameManager::CurrentLevel + 1;
        case ContentMode::Event: return LiveOpsDataManager::GetCurrentData().levels.at(GameManager::CurrentLevel).index;
        default: return LevelSceneManager::CampaignLevelNumber(GameManager::CurrentSeason(), GameManager::CurrentLevel);
    }
}

std::string SceneFor(const std::string& name) {
    // Tested before the lookup, so a "Level-" name goes to `GAME` even if a document of that name
    // exists. The separator in the prefix keeps `LEVEL_EDITOR` out.
    if (name.starts_with(std::string(MAIN_SCENE_HEADER) + LEVEL_SEPARATOR)) return GAME;
    return Data::HasDocument("scenes/" + name) ? name : RemoteConfigUtils::RemoveBranch(name);
}

}  // namespace redoubt::SceneNames
