#include "app/backend/backend_services_manager.h"
#include "app/game/game_manager.h"
#include "app/remote_config/game_remote_config.h"
#include "level/clock/tickmanager.h"
#include "meta/menu/ui_splash_screen.h"
#include "tests/platform/fresh_platform.h"
#include "tests/support/after_each_test.h"

namespace redoubt {
namespace {

/// What the game's services hold for the whole process, put back as a new process has it. The game boots once in a
/// process, so its services need not start from scratch; the tests boot it once each.
void RestartGame() {
    RestartPlatform();
    GameManager::MainMode = MainMode::None;
    GameManager::CurrentLevel = 0;
    GameManager::SetCurrentSeason(0);
    GameManager::SetCurrentEventIndex(0);
    Tickmanager::SetPlaybackSpeed(1);
    BackendServicesManager::IsReady = false;
    GameRemoteConfig::IsRemoteConfigInitialized = GameRemoteConfig::AreFetchedValuesActive = false;
    UISplashScreen::IsEnded = false;
}

const bool kFreshGame = RestartAfterEachTest(RestartGame);

}  // namespace
}  // namespace redoubt
