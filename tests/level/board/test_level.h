#pragma once

#include "app/game/game_manager.h"
#include "app/scenes/level_scene_manager.h"
#include "level/camera/camera_controller.h"
#include "state/game_state_manager.h"
#include "tests/support/test_game.h"

namespace redoubt {

/// Enters a level of the first season in a booted `TestGame`, and runs until the clouds have parted.
inline void EnterLevel(int number) {
    GameStateManager::State->SeenTutorials.AddSeenGroupTutorial("first-level");
    GameManager::CurrentLevel = number - 1;
    TestGame::RunUntil([] { return !LevelSceneManager::IsLoading(); });
    LevelSceneManager::LoadGame(MainMode::Main);
    TestGame::RunUntil(
        [] { return !LevelSceneManager::IsLoading() && CameraController::Instance && !CameraController::IsPause(); });
}

}  // namespace redoubt
