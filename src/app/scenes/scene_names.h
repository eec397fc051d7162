#pragma once

#include <string>
#include <string_view>

/// The scenes, each a template in data/scenes/, and the pieces that level names are made of.
namespace redoubt::SceneNames {

constexpr const char* DEBUG = "_Debug";
constexpr const char* LEVEL_EDITOR = "LevelEditor";
constexpr const char* GAME = "Game";
constexpr const char* MAIN_MENU = "Menu";
constexpr const char* EVENT_MENU = "Event_Menu_Global";
constexpr const char* MULTIPLAYER_MENU = "Multiplayer_Menu";
constexpr const char* FIRST_SCENE = "FirstScene";
constexpr const char* PRIVACY_POLICY = "PrivacyPolicy";

constexpr const char* MAIN_SCENE_HEADER = "Level";
constexpr const char* EVENT_SCENE_HEADER = "Event";
constexpr const char* DUEL_SCENE_HEADER = "Duel";
constexpr const char* CONVEYOR_SCENE_HEADER = "Conveyor";
constexpr const char* LEVEL_SEPARATOR = "-";

/// ("Level", 0) gives "Level-001".
std::string CreateSceneName(std::string_view header, int levelIndex);

/// The number by which the scene after a victory is named. Unlike `LevelSceneManager`'s, it counts endless levels as
/// the campaign does and belt levels from 1.
int GetCurrentLevelNumber();

/// The scene that is loaded for a name: one that does not exist loses its branch suffix, and every "Level-NNN" is
/// played in `GAME`.
std::string SceneFor(const std::string& name);

}  // namespace redoubt::SceneNames
