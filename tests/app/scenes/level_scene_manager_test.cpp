/*
 * Drives scene changes in a running game and checks what the player is left with: the scene, the
 * open screens and the logged errors. The fixture starts a game and waits for the main menu, so
 * its tests begin from the same place. A test then asks for a load and runs frames until the
 * manager reports that it is idle. The launch link test builds a game of its own, because its link
 * is set while the game is being built.
 */
#include "app/scenes/level_scene_manager.h"

#include <gtest/gtest.h>

#include "app/events/event_manager.h"
#include "app/game/game_manager.h"
#include "app/pools/pool_manager.h"
#include "app/remote_config/game_remote_config.h"
#include "app/screens/ui_manager.h"
#include "engine/audio/audio_mixer.h"
#include "meta/campaign/seasons_config.h"
#include "meta/menu/ui_splash_screen.h"
#include "platform/desktop/desktop.h"
#include "state/game_state_manager.h"
#include "tests/support/expected_errors.h"
#include "tests/support/test_game.h"

namespace redoubt {
namespace {

class SceneFlow : public testing::Test {
protected:
    // Members are built before this body runs, so the game already exists when the wait for the
    // menu begins.
    SceneFlow() {
        TestGame::RunUntil([] { return UIManager::IsShowingUI(ScreenIds::UIMainMenu); });
    }

    static void FinishLoad() {
        TestGame::RunUntil([] { return !LevelSceneManager::IsLoading(); });
    }

    // Declared before the game, so it is built first and destroyed last, and the Arena scene is
    // there for as long as the game is.
    TestDocuments _documents{{"scenes/Arena", "children: {Ground: }"}};
    TestGame _game;
};

TEST_F(SceneFlow, OneLoadRunsAtATimeAndTheMenuComesAndGoes) {
    int loads = 0;
    const Tracked counter;
    EventManager::Subscribe(EventKeys::ON_START_LOAD_LEVEL, counter, [&] { ++loads; });
    LevelSceneManager::Load("Arena_c");
    // Asked for while the first load is still running, this is dropped and not queued: one start
    // event is counted and Arena is the scene that stays.
    LevelSceneManager::Load(SceneNames::MAIN_MENU);
    FinishLoad();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(Scene::Name(), "Arena");
    EXPECT_TRUE(PoolManager::Instance);
    EXPECT_FALSE(UIManager::IsShowingUI(ScreenIds::UIMainMenu));

    LevelSceneManager::Load(SceneNames::MAIN_MENU);
    FinishLoad();
    // The pools live only as long as the level: they exist after Arena has loaded and are gone in
    // the menu.
    EXPECT_FALSE(PoolManager::Instance);
    EXPECT_TRUE(UIManager::IsShowingUI(ScreenIds::UIMainMenu));
}

// The menu may be ready before the splash over it has faded in, muting the game as it does.
TEST_F(SceneFlow, TheMenuIsHeardOnceItIsReady) {
    RunSeconds(2);
    EXPECT_EQ(AudioMixer::Shared().Decibels(AudioMixer::kMaster), 0);
}

TEST_F(SceneFlow, AFailedLoadLeavesThePlayerInTheMenu) {
    LevelSceneManager::Load("Nowhere");
    FinishLoad();
    EXPECT_EQ(TakeLoggedErrors().size(), 1);
    EXPECT_TRUE(LevelSceneManager::IsInMainMenu());
    EXPECT_TRUE(UIManager::IsShowingUI(ScreenIds::UIMainMenu));
    EXPECT_FALSE(UIManager::IsShowingUI(ScreenIds::UILoadingScreen));
}

TEST_F(SceneFlow, NamesTheCurrentLevel) {
    // Seasons and campaign levels count from zero, while the number in the name runs on across
    // seasons. Season 2, level 19 gives 2 * 20 + 19 + 1 = 60. The endless mode uses its level as
    // it stands, so 1 stays 001.
    const std::tuple<int, int, std::string> cases[] = {
        {0, 0, "Level-000"},
        {0, 4, "Level-005"},
        {2, 19, "Level-060"},
        {SeasonNumbers::kEndless, 1, "Endless-001"},
        {SeasonNumbers::kConveyorMode, 0, "ConveyorMode"},
        {SeasonNumbers::kDuel, 0, "Duel-001"},
    };
    for (const auto& [season, level, name] : cases) {
        GameManager::SetCurrentSeason(season);
        GameManager::CurrentLevel = level;
        EXPECT_EQ(LevelSceneManager::GetCurrentLevelName(true), name);
        EXPECT_NO_THROW(LevelSceneManager::AddTowerBasePrice());
    }
    // CurrentLevel is still 0 from the last case, so this is the first level of the first season.
    GameManager::SetCurrentSeason(0);
    GameStateManager::State->SeenTutorials.AddSeenGroupTutorial("first-level");
    EXPECT_EQ(LevelSceneManager::GetCurrentLevelName(false), "Level-001");

    // Three digits are the least width and not a limit, so index 999 becomes 1000.
    EXPECT_EQ(SceneNames::CreateSceneName("Level", 999), "Level-1000");
    EXPECT_EQ(SceneNames::SceneFor("Level-003_c"), SceneNames::GAME);
    EXPECT_TRUE(LevelSceneManager::IsSeasonCommingSoon(-55));
    EXPECT_TRUE(LevelSceneManager::IsSeasonCommingSoon(LevelSceneManager::SeasonCount()));
}

TEST(LaunchLink, OpensTheStoreEvenIfTheBackendNeverAnswers) {
    const TestDocuments documents{{"screens/a/UIStoreV2", "UIScreen:"}};
    TestGame game([] { Desktop::SetLaunchLink("redoubt://store?cash"); });
    GameStateManager::State->privacyPolicyScene = true;
    GameStateManager::State->UserAge = 30;
    // Nothing in the test sets this flag again, so start-up has to give up waiting by itself.
    GameRemoteConfig::IsRemoteConfigInitialized = false;

    TestGame::RunUntil([] { return UISplashScreen::IsEnded; }, 5);
    RunSeconds(2);
    EXPECT_EQ(UIManager::OpenScreens().back()->ScreenId(), ScreenIds::UIStoreV2);
    EXPECT_FALSE(UIManager::IsShowingUI(ScreenIds::UILoadingScreen));
}

}  // namespace
}  // namespace redoubt
