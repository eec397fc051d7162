#include <gtest/gtest.h>

#include "app/game/game_manager.h"
#include "app/scenes/level_scene_manager.h"
#include "app/screens/ui_manager.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "meta/campaign/seasons_config.h"
#include "meta/campaign/ui_campaign_panel.h"
#include "meta/menu/ui_main_menu_script.h"
#include "modes/story/story_level_manager.h"
#include "modes/story/story_sequence_manager.h"
#include "state/game_state_manager.h"
#include "tests/support/test_game.h"

namespace redoubt {
namespace {

void RunFor(float seconds) {
    const double end = Time::RealNow() + seconds;
    TestGame::RunUntil([end] { return Time::RealNow() >= end; });
}

TEST(MainMenu, ComesBackOnThePageOfTheModeThatWasPlayed) {
    TestGame game;
    RunFor(1);
    UIManager::ClosePanel(ScreenIds::UIMainMenu);
    RunFor(0.1f);

    UICampaignPanel::LastSeasonIndex = SeasonNumbers::kConveyorMode;
    UIMainMenuScript::initId = MainMenuScreenIds::Conveyor;
    UIManager::Open(ScreenIds::UIMainMenu, ScreenLocationTypes::Main);
    RunFor(1);
    EXPECT_EQ(UIMainMenuScript::Instance->CurrentScreenId, MainMenuScreenIds::Conveyor);
    EXPECT_EQ(GameManager::CurrentSeason(), SeasonNumbers::kConveyorMode);

    UIMainMenuScript::Instance->GoToPage(MainMenuScreenIds::Campaign);
    RunFor(1);
    EXPECT_EQ(GameManager::CurrentSeason(), 0);
}

TEST(Seasons, OpenInTurnAtExactlyTheRequiredStars) {
    TestGame game;
    const auto& seasons = LevelSceneManager::GetSeasonsData();
    for (const SeasonData& season : seasons) EXPECT_EQ(std::ssize(season.LevelSpots), season.LevelCount);

    auto& stars = GameStateManager::State->Seasons.at(0).LevelStars;
    for (int star = 0; star < 44; ++star) stars.push_back(1);
    EXPECT_EQ(seasons[1].AccessAt(1), SeasonAccess::Locked);
    stars.push_back(1);
    EXPECT_EQ(seasons[0].AccessAt(0), SeasonAccess::Entered);
    EXPECT_EQ(seasons[1].AccessAt(1), SeasonAccess::Earned);
    EXPECT_EQ(seasons[2].AccessAt(2), SeasonAccess::Locked);
}

TEST(Story, PlaysWithoutAGapUntilTheQueueIsDone) {
    TestGame game;
    const auto story = StoryLevelManager::GetStory(StoryLevelID::Level_001);
    StorySequenceManager::AddSequence(story->Start);
    StorySequenceManager::AddSequence(story->Win);
    StorySequenceManager::Show();

    TestGame::RunUntil([] {
        const auto screen = UIManager::GetOpenUI(ScreenIds::UIStorySequenceLevel);
        if (screen) screen->Host().Find("NextLine")->Get<Button>()->Press();
        return !StorySequenceManager::IsPlaying;
    });
    EXPECT_EQ(StorySequenceManager::SequenceCount(), 0);
}

TEST(Story, IsTypedAHundredCharactersASecondWhileTheGameIsPaused) {
    TestGame game;
    RunFor(1);
    Translations::Select("en");
    Time::SetScale(0);
    const Ref<Label> label = Object::Create("Line")->Add<Label>();
    label->SetText(std::string(250, 'a'));
    StorySequenceManager::ApplyWritingEffect(label);
    RunFor(1);
    EXPECT_NEAR(label->visibleCharacters, 100, 3);
    RunFor(1.6f);
    EXPECT_EQ(label->visibleCharacters, TextPaint::kAllCharacters);
}

}  // namespace
}  // namespace redoubt
