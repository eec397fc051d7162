#include <gtest/gtest.h>

#include "app/game/game_manager.h"
#include "app/remote_config/game_remote_config.h"
#include "level/clock/tickmanager.h"
#include "meta/menu/ui_splash_screen.h"
#include "tests/platform/fresh_platform.h"

namespace redoubt {

/// What the game's services hold for the whole process, put back as a new process has it. The game boots once in a
/// process, so its services need not start from scratch; the tests boot it once each.
void RestartGame() {
    RestartPlatform();
    GameManager::MainMode = MainMode::None;
    GameManager::CurrentLevel = 0;
    GameManager::SetCurrentSeason(0);
    GameManager::SetCurrentEventIndex(0);
    Tickmanager::SetPlaybackSpeed(1);
    GameRemoteConfig::IsRemoteConfigInitialized = GameRemoteConfig::AreFetchedValuesActive = false;
    UISplashScreen::IsEnded = false;
}

namespace {

/// Each test begins on the game as a new process has it.
class FreshGame : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { RestartGame(); }
};

const bool kFreshGame = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshGame);
    return true;
}();

}  // namespace
}  // namespace redoubt
