/*
 * Turns the current level's layout into a scene: cells first, then paths, then the camera with its
 * limits. Only after that does it announce the board, connect the chain obstacles and log the
 * play.
 */
#include "level/board/game_scene_setup.h"

#include "app/analytics/log_manager.h"
#include "app/events/event_manager.h"
#include "app/pools/pool_object_manager.h"
#include "level/board/level_layout_setup.h"
#include "level/camera/camera_controller.h"
#include "level/match/level_manager.h"
#include "level/obstacles/chain_obstacle.h"
#include "records/level_data.h"

namespace redoubt {

REGISTER_COMPONENT(GameSceneSetup);

void GameSceneSetup::Init() {
    // The layout comes from the level manager, so without one nothing is built and no event is
    // fired.
    if (!LevelManager::Instance) return;
    const LevelLayout& layout = LevelManager::Instance->Config->Layout;
    _setup = LevelLayoutSetup::CreateInstance();
    _setup->Setup(layout);
    _setup->SetupWaypoints(layout);

    const auto camera = PoolObjectManager::GetObject<CameraController>(PoolIds::CAMERA_MANAGER);
    camera->SetLimitation(layout.CameraBounds, layout.InitCamera);
    camera->Init();

    EventManager::Fire(EventKeys::ON_GAME_SCENE_SETUP);
    ChainObstacle::ConnectAll();
    LogManager::PlayLevel();
}

}  // namespace redoubt
