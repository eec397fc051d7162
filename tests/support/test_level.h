#pragma once

#include "app/game/game_manager.h"
#include "app/scenes/level_scene_manager.h"
#include "level/clock/tickmanager.h"
#include "state/game_state_manager.h"
#include "tests/support/test_game.h"

namespace redoubt {

/// `TestLevel level;` boots the game and goes into a level of the first season, where the first wave is yet to come.
class TestLevel : public TestGame {
public:
    explicit TestLevel(int number = 2) {
        RunUntil([] { return !LevelSceneManager::IsLoading(); });
        GameManager::CurrentLevel = number - 1;
        LevelSceneManager::LoadGame(MainMode::Main);
        RunUntil([] { return !LevelSceneManager::IsLoading() && Tickmanager::ingame; });
    }
};

}  // namespace redoubt
