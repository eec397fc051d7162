#include "level/board/game_scene_setup.h"

#include "app/analytics/log_manager.h"
#include "app/events/event_manager.h"
#include "app/pools/pool_object_manager.h"
#include "engine/render/line.h"
#include "level/board/level_layout_setup.h"
#include "level/camera/camera_controller.h"
#include "level/data/level_data.h"
#include "level/match/level_manager.h"
#include "level/obstacles/boss_obstacle.h"
#include "level/obstacles/chain_obstacle.h"

namespace redoubt {
namespace {

// Chain obstacles are two cells wide and bosses four.
constexpr float kAnchorMiddle = 1;
constexpr float kBossMiddle = 2;

}  // namespace

REGISTER_COMPONENT(GameSceneSetup);

void GameSceneSetup::Init() {
    if (!LevelManager::Instance) return;
    const LevelLayout& layout = LevelManager::Instance->Config->Layout;
    _setup = LevelLayoutSetup::CreateInstance();
    _setup->Setup(layout);
    _setup->SetupWaypoints(layout);

    const auto camera = PoolObjectManager::GetObject<CameraController>(PoolIds::CAMERA_MANAGER);
    camera->SetLimitation(layout.CameraBounds, layout.InitCamera);
    camera->Init();

    EventManager::Fire(EventKeys::ON_GAME_SCENE_SETUP);
    Connect();
    LogManager::PlayLevel();
}

void GameSceneSetup::Connect() {
    for (const Ref<ChainObstacle>& anchor : ChainObstacle::chainObstacles) {
        for (const Ref<BossObstacle>& boss : BossObstacle::bossObstacles) {
            anchor->chain.push_back(ConnectByChain(anchor->Position(), boss->Position()));
        }
    }
}

Ref<Object> GameSceneSetup::ConnectByChain(Vec2 anchorCell, Vec2 bossCell) {
    const auto chain = PoolObjectManager::GetObject<Line>(PoolIds::CHAIN);
    chain->SetPoints({anchorCell + kAnchorMiddle, bossCell + kBossMiddle});
    return chain->Host();
}

}  // namespace redoubt
