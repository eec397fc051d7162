/*
 * Runs the menu and story screens inside a live TestGame and checks what a player would find
 * there: the page and season the main menu opens on, whether side columns and countdowns cover the
 * content, when seasons unlock, and how story lines are played and typed. Screens are reached
 * through static state such as UIMainMenuScript::Instance and GameStateManager::State, so the
 * TestGame has to exist before they are touched. Pages and layouts settle over several frames,
 * which is why the menu tests let time pass before they measure. The layout tests collect screen
 * rectangles by object path and demand that no pair intersects.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/game/game_manager.h"
#include "app/scenes/level_scene_manager.h"
#include "app/screens/ui_manager.h"
#include "engine/render/screen.h"
#include "engine/text/label.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "engine/ui/pager.h"
#include "meta/campaign/seasons_config.h"
#include "meta/campaign/ui_campaign_panel.h"
#include "meta/menu/ui_main_menu_script.h"
#include "modes/story/story_level_manager.h"
#include "modes/story/story_sequence_manager.h"
#include "state/game_state_manager.h"
#include "tests/support/test_game.h"

namespace redoubt {
namespace {

// Waits on the real clock, so the wait also ends when a test has set the time scale to 0. The
// condition is polled, so slightly more than the given time may pass.
void RunFor(float seconds) {
    const double end = Time::RealNow() + seconds;
    TestGame::RunUntil([end] { return Time::RealNow() >= end; });
}

TEST(MainMenu, ComesBackOnThePageOfTheModeThatWasPlayed) {
    TestGame game;
    RunFor(1);
    UIManager::ClosePanel(ScreenIds::UIMainMenu);
    RunFor(0.1f);

    // Both statics have to be in place before Open, which gets only the screen and its location.
    // The checks then expect the page and the current season to agree.
    UICampaignPanel::LastSeasonIndex = SeasonNumbers::kConveyorMode;
    UIMainMenuScript::initId = MainMenuScreenIds::Conveyor;
    UIManager::Open(ScreenIds::UIMainMenu, ScreenLocationTypes::Main);
    RunFor(1);
    EXPECT_EQ(UIMainMenuScript::Instance->CurrentScreenId, MainMenuScreenIds::Conveyor);
    EXPECT_EQ(GameManager::CurrentSeason(), SeasonNumbers::kConveyorMode);

    // Changing the page must also take the current season off the conveyor mode, back to index 0,
    // or a level started from the campaign page would count for the wrong mode.
    UIMainMenuScript::Instance->GoToPage(MainMenuScreenIds::Campaign);
    RunFor(1);
    EXPECT_EQ(GameManager::CurrentSeason(), 0);
}

// Shows every button of a side column, as if each offer ran, and each countdown with a long time left.
void ShowEveryPlace(Object& column) {
    // A place without a clock is skipped, but one that has a clock must also have a Timer label
    // beneath it, since that is used unchecked.
    for (const Ref<Object>& place : column.Children()) {
        place->SetActive(true);
        if (const Ref<Object> clock = place->Find("Clock")) {
            clock->SetActive(true);
            clock->Find("Timer")->Get<Label>()->SetText("12d : 23h : 59m : 59s");
        }
    }
}

// The side columns grow countdowns towards the middle while offers run; the seasons must stay clear of them however
// narrow or wide the window is.
TEST(MainMenu, SeasonsKeepClearOfTheSideColumnsAndTheirCountdowns) {
    TestGame game;
    RunFor(1);
    Object& menu = UIMainMenuScript::Instance->Host();
    // Screen is static, so the size found at the start is kept and put back after the last size
    // tried.
    const Vec2 window(Screen::PixelWidth(), Screen::PixelHeight());
    // The sizes run from 4:3 through 16:9 to 7:3.
    for (const Vec2 size : {Vec2(1024, 768), Vec2(1280, 720), Vec2(1680, 720)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Screen::Resize(static_cast<int>(size.x), static_cast<int>(size.y));
        RunFor(0.5f);
        // A season in the middle, with one on either side.
        menu.Find("Carousel")->Get<Pager>()->JumpToPage(1);
        RunFor(0.1f);

        std::vector<std::pair<std::string, Rect>> sides;
        for (const std::string_view column : {"LeftColumn", "RightColumn"}) {
            const Ref<Object> side = menu.Find(column);
            ShowEveryPlace(*side);
            // No frame runs between switching the places on and reading the bounds, so the layout
            // has to be brought up to date by hand.
            side->Get<Box>()->LayOutNow();
            sides.emplace_back(column, side->Get<Box>()->ScreenBounds());
            // Each clock is listed apart from its column, because it can reach beyond the column's
            // own box.
            for (const Ref<Object>& place : side->Children())
                if (const Ref<Object> clock = place->Find("Clock"))
                    sides.emplace_back(clock->Path(), clock->Get<Box>()->ScreenBounds());
        }

        std::vector<std::pair<std::string, Rect>> seasons;
        for (const std::string_view arrow : {"PreButton", "NextButton"})
            seasons.emplace_back(arrow, menu.Find(arrow)->Get<Box>()->ScreenBounds());
        // Cards that are inactive or faded to an alpha of 0.05 or less are left out, since they
        // show the player nothing that could be covered.
        for (const Ref<Object>& item : menu.Find("Carousel/Content")->Children())
            if (item->IsActiveInScene() && item->Get<Group>()->GetAlpha() > 0.05f)
                seasons.emplace_back(item->Path(), item->Find("Card")->Get<Box>()->ScreenBounds());
        // Two arrows and at least three visible cards. Without this the overlap loops could pass
        // merely because hardly anything was collected.
        ASSERT_GE(seasons.size(), 5);

        for (const auto& [seasonName, season] : seasons)
            for (const auto& [sideName, side] : sides)
                EXPECT_TRUE(season.Intersection(side).IsEmpty()) << seasonName << " lies under " << sideName;
    }
    Screen::Resize(static_cast<int>(window.x), static_cast<int>(window.y));
}

// Every offer running, each with a long time left, and where its countdown reaches to.
std::vector<std::pair<std::string, Rect>> Countdowns(Object& menu) {
    // The rectangles hold only for the page and window size of the moment, so they are gathered
    // again for each check. The offer tip is no Clock child of a place and has to be switched on
    // separately.
    std::vector<std::pair<std::string, Rect>> countdowns;
    ShowEveryPlace(*menu.Find("LeftColumn"));
    menu.Find("ShopPlace/OfferTip/Tip")->SetActive(true);
    RunFor(0.5f);
    for (const std::string_view path :
         {"Events/Clock", "Sale/Clock", "Bundles/Clock", "Supplies/Clock", "OfferTip/Tip"})
        countdowns.emplace_back(path, menu.Find(path)->Get<Box>()->ScreenBounds());
    return countdowns;
}

// The countdowns beside the side buttons reach far into the page: on the map they would lie over the first levels, on
// the endless page over the side card, and on the race's page over its panel and the tab beneath.
TEST(MainMenu, CountdownsCoverNothingOnTheMapAndTheModesPages) {
    TestGame game;
    // Far enough for the endless runs and the race, and past the season's story.
    GameStateManager::State->Seasons.at(0).LevelStars.assign(20, 3);
    RunFor(1);
    Object& menu = UIMainMenuScript::Instance->Host();
    const Vec2 window(Screen::PixelWidth(), Screen::PixelHeight());
    const auto expectClear = [&menu](std::string_view page, const std::vector<Ref<Object>>& targets) {
        const auto countdowns = Countdowns(menu);
        int shown = 0;
        for (const Ref<Object>& target : targets) {
            if (!target->IsActiveInScene()) continue;
            ++shown;
            const Rect bounds = target->Get<Box>()->ScreenBounds();
            for (const auto& [name, countdown] : countdowns)
                EXPECT_TRUE(bounds.Intersection(countdown).IsEmpty()) << target->Path() << " lies under " << name;
        }
        // At least three targets must be visible, or all of them where fewer are passed: the race
        // gives two, so both must show. Hidden targets are skipped above, and without this a page
        // that failed to open would pass.
        EXPECT_GE(shown, std::min<int>(std::ssize(targets), 3)) << page;
    };
    for (const Vec2 size : {Vec2(1024, 768), Vec2(1280, 720), Vec2(1680, 720)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Screen::Resize(static_cast<int>(size.x), static_cast<int>(size.y));
        RunFor(0.5f);
        menu.Find("Carousel/Content")->Child(0).Find("Card")->Get<Button>()->Press();
        RunFor(1);
        expectClear("map", menu.Find("MapPlace")->Find("LevelsParent")->Children());
        menu.Find("MapPlace/MapBackButton")->Get<Button>()->Press();
        UIMainMenuScript::Instance->GoToPage(MainMenuScreenIds::Endless);
        RunFor(1);
        // A run in the middle, with one on either side.
        menu.Find("EndlessPage")->Find("Snap")->Get<Pager>()->JumpToPage(1);
        expectClear("endless", menu.Find("EndlessPage")->Find("Snap/Content")->Children());
        UIMainMenuScript::Instance->GoToPage(MainMenuScreenIds::Train);
        RunFor(1);
        expectClear("race", {menu.Find("TrainPage")->Find("UiTrainPanel/Panel"), menu.Find("TrainTab")});
        // The next window size begins by pressing a season's card, so each round has to end on the
        // campaign page.
        UIMainMenuScript::Instance->GoToPage(MainMenuScreenIds::Campaign);
        RunFor(1);
    }
    Screen::Resize(static_cast<int>(window.x), static_cast<int>(window.y));
}

TEST(Seasons, OpenInTurnAtExactlyTheRequiredStars) {
    TestGame game;
    const auto& seasons = LevelSceneManager::GetSeasonsData();
    for (const SeasonData& season : seasons) EXPECT_EQ(std::ssize(season.LevelSpots), season.LevelCount);

    // This is a reference into the live state, so each added star counts at once. With 44 of them
    // the second season is still locked, the 45th earns it, and the third stays locked.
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

    // The condition does the playing as well: each poll presses NextLine if the screen is open.
    // Should IsPlaying drop between the two sequences, the loop would end there and the count
    // below would show whether one was left in the queue.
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
    // With scaled time standing still, the label can only fill if the typing follows real time.
    Time::SetScale(0);
    const Ref<Label> label = Object::Create("Line")->Add<Label>();
    label->SetText(std::string(250, 'a'));
    StorySequenceManager::ApplyWritingEffect(label);
    RunFor(1);
    // At 100 characters a second, 250 take 2.5 seconds. After one second about 100 show, give or
    // take 3 for the length of a frame; after 2.6 the limit must have become kAllCharacters
    // instead of staying at 250.
    EXPECT_NEAR(label->visibleCharacters, 100, 3);
    RunFor(1.6f);
    EXPECT_EQ(label->visibleCharacters, TextPaint::kAllCharacters);
}

}  // namespace
}  // namespace redoubt
