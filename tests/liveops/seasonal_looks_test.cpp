#include <gtest/gtest.h>

#include "app/events/event_manager.h"
#include "app/game/content_mode.h"
#include "app/game/game_manager.h"
#include "app/screens/ui_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/group.h"
#include "liveops/events/live_ops_data_manager.h"
#include "liveops/seasons/season4_popups.h"
#include "liveops/skins/saint_patrick_character.h"
#include "platform/network/remote_values.h"
#include "state/game_state_manager.h"
#include "store/offers/all_in_one_offer_manager.h"
#include "tests/engine/test_stage.h"
#include "tests/support/test_game.h"

namespace redoubt {
namespace {

/// Which of a switch's two looks is shown.
std::string Shown(const Object& look) {
    const bool normal = look.Find("Normal")->IsActive(), pixel = look.Find("Pixel")->IsActive();
    return normal == pixel ? "both or none" : normal ? "normal" : "pixel";
}

// The pixel look belongs to the pixel-art day: both switches on its belt, only the shared one on its other levels, and
// neither outside events, where no event is selected even if the last one opened is still in the list.
TEST(SeasonalLooks, ThePixelLookFollowsTheEventAndTheBelt) {
    TestGame game;
    const TestDocuments documents{{"sample", R"(
children:
  Belt: {ChangeByEvent: {}, children: {Normal: {active: false}, Pixel: {}}}
  Shared: {ChangeByEvent2: {}, children: {Normal: {}, Pixel: {}}}
)"}};
    LiveOpsDataManager::Load(R"([{"eventId": 1, "skin": 400, "levels": [{}, {}]}, {"eventId": 2, "levels": [{}]}])",
                             "");
    struct Case {
        int season;
        int event;
        const char* belt;
        const char* shared;
    };
    const Case cases[] = {
        {SeasonNumbers::kBeltEvent, 0, "pixel", "pixel"},
        {SeasonNumbers::kEvent, 0, "normal", "pixel"},
        {SeasonNumbers::kBeltEvent, 1, "normal", "normal"},  // another skin
        {0, 0, "normal", "normal"},                          // a campaign level after the event's menu
        {SeasonNumbers::kBeltEvent, -1, "normal", "normal"},
    };
    for (const Case& test : cases) {
        GameManager::SetCurrentSeason(test.season);
        GameManager::SetCurrentEventIndex(test.event);
        const Ref<Object> looks = Template<>::Load("sample").Create();
        EXPECT_EQ(Shown(*looks->Find("Belt")), test.belt) << test.season << " " << test.event;
        EXPECT_EQ(Shown(*looks->Find("Shared")), test.shared) << test.season << " " << test.event;
        looks->Destroy();
    }
}

/// Boots the game on that remote theme, and answers which of a menu's parts are shown.
std::vector<bool> DressingsUnder(const std::string& theme) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "remote.json";
    WriteFile(file, R"({"theme_branch": ")" + theme + R"("})");
    TestGame game([&] { Settings::Set("remote_config", file.string()); });
    const TestDocuments documents{{"sample", R"(
children:
  Christmas: {ChristmasActivator: {}, children: {A: {}, B: {active: false}}}
  Ordinary: {ChristmasActivator: {activateIfChristmas: false}, children: {A: {}}}
  Self: {ChristmasActivator: {self: true}, children: {A: {}}}
)"}};
    const Ref<Object> menu = Template<>::Load("sample").Create();
    return {menu->Find("Christmas/A")->IsActive(), menu->Find("Christmas/B")->IsActive(),
            menu->Find("Ordinary/A")->IsActive(), menu->Find("Self")->IsActive(), menu->Find("Self/A")->IsActive()};
}

TEST(SeasonalLooks, TheChristmasThemeSwapsTheDressingForTheOrdinaryLook) {
    EXPECT_EQ(DressingsUnder("christmas"), (std::vector{true, true, false, true, true}));
}

TEST(SeasonalLooks, AnyOtherThemeKeepsTheOrdinaryLook) {
    EXPECT_EQ(DressingsUnder("Christmas"), (std::vector{false, false, true, false, true}));
}

// Themes may arrive while the menu is open: refreshable dressings follow them even while hidden, whether a page above
// them is or they have hidden themselves. The others keep the theme they were made in.
TEST(SeasonalLooks, RefreshableDressingsFollowALateThemeEvenWhileHidden) {
    TestGame game;
    const TestDocuments documents{{"sample", R"(
children:
  Page: {children: {Dressing: {ChristmasActivator: {refreshable: true}, children: {A: {}}}}}
  Self: {ChristmasActivator: {refreshable: true, self: true}}
  Fixed: {ChristmasActivator: {}, children: {A: {}}}
)"}};
    const Ref<Object> menu = Template<>::Load("sample").Create();
    const auto shown = [&] {
        return std::vector{menu->Find("Page/Dressing/A")->IsActive(), menu->Find("Self")->IsActive(),
                           menu->Find("Fixed/A")->IsActive()};
    };
    const auto themeArrives = [](const char* theme) {
        RemoteValues::Override("theme_branch", theme);
        EventManager::Fire(EventKeys::ON_REMOTE_CONFIG_RETRIEVED);
    };
    EXPECT_EQ(shown(), (std::vector{false, false, false}));

    menu->Find("Page")->SetActive(false);
    themeArrives("christmas");
    menu->Find("Page")->SetActive(true);
    EXPECT_EQ(shown(), (std::vector{true, true, false}));

    themeArrives("default");
    EXPECT_EQ(shown(), (std::vector{false, false, false}));
}

// A tap sends the mascot off and brings it back a second later by its other entrance; taps in between change nothing.
TEST(SeasonalLooks, TheMascotIgnoresTapsWhileItIsAway) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "remote.json";
    WriteFile(file, R"({"all_in_one_offer_skin": 8})");
    TestGame game([&] { Settings::Set("remote_config", file.string()); });
    AllInOneOfferManager::RefreshData();
    const TestDocuments documents{{"sample", R"(
SaintPatrickCharacter: {parentB: Back, parentF: Front, clipCount: 2}
children: {Back: {}, Front: {}}
)"}};
    const Ref<Object> mascot = Template<>::Load("sample").Create();
    const auto playing = [&](const std::string& clip) {
        std::vector<bool> figures;
        for (const char* parent : {"Back", "Front"})
            figures.push_back(mascot->Find(parent)->Children().at(0)->Get<Animator>()->IsPlaying(clip));
        return figures;
    };
    const std::vector both{true, true};
    RunSeconds(0.1f);
    const std::string first = playing("Appear_0") == both ? "Appear_0" : "Appear_1";
    const std::string second = first == "Appear_0" ? "Appear_1" : "Appear_0";
    ASSERT_EQ(playing(first), both);

    mascot->Get<SaintPatrickCharacter>()->OnTabbed();
    EXPECT_EQ(playing("Hide"), both);
    RunSeconds(0.5f);
    mascot->Get<SaintPatrickCharacter>()->OnTabbed();
    EXPECT_EQ(playing("Hide"), (std::vector{false, false}));
    RunSeconds(0.45f);
    EXPECT_EQ(playing(second), (std::vector{false, false}));
    RunSeconds(0.15f);
    EXPECT_EQ(playing(second), both);
}

TEST(SeasonalLooks, TheBlackFridayLightsTakeTurnsAfterBothWereLit) {
    TestHome home;
    const TestDocuments documents{{"sample", R"(
BlackFridayHelicobacter: {obj1: One, obj2: Two, interval: 0.5}
children: {One: {active: false}, Two: {active: false}}
)"}};
    const Ref<Object> pair = Template<>::Load("sample").Create();
    const auto lit = [&] { return std::pair{pair->Find("One")->IsActive(), pair->Find("Two")->IsActive()}; };
    EXPECT_EQ(lit(), std::pair(true, true));
    RunSeconds(0.05f);
    for (const auto& expected : {std::pair(false, true), std::pair(true, false), std::pair(false, true)}) {
        RunSeconds(0.4f);
        EXPECT_NE(lit(), expected);
        RunSeconds(0.1f);
        EXPECT_EQ(lit(), expected);
    }
}

// The welcome is marked as seen as it opens; its poster's page stays until the poster has landed, and each button
// fades one page away.
TEST(SeasonalLooks, TheSeasonWelcomeTurnsItsPagesInOrder) {
    TestGame game;
    EXPECT_FALSE(GameStateManager::State->isWatchedSeason4Poster);
    const Ref<Season4Popups> welcome = UIManager::Open<Season4Popups>(ScreenIds::UISeason4WelcomePopup);
    ASSERT_TRUE(welcome);
    EXPECT_TRUE(GameStateManager::State->isWatchedSeason4Poster);
    const auto shown = [&] {
        std::vector<bool> pages;
        for (const char* page : {"Poster", "Turrets", "Powers"})
            pages.push_back(welcome->Host().Find(page)->IsActive());
        return pages;
    };

    welcome->exitClicked1();
    RunSeconds(0.3f);
    EXPECT_EQ(shown(), (std::vector{true, true, true}));
    EXPECT_FALSE(welcome->isActive);

    RunSeconds(0.5f);
    ASSERT_TRUE(welcome->isActive);
    welcome->exitClicked1();
    RunSeconds(0.1f);
    EXPECT_EQ(shown(), (std::vector{true, true, true}));
    RunSeconds(0.2f);
    EXPECT_EQ(shown(), (std::vector{false, true, true}));
    welcome->exitClicked2();
    RunSeconds(0.3f);
    EXPECT_EQ(shown(), (std::vector{false, false, true}));
    welcome->exitClicked3();
    RunSeconds(0.5f);
    EXPECT_FALSE(UIManager::IsShowingUI(ScreenIds::UISeason4WelcomePopup));

    UIManager::Open(ScreenIds::UISeason4WelcomePopup);
    EXPECT_EQ(shown(), (std::vector{true, true, true}));
    EXPECT_EQ(welcome->Host().Find("Poster")->Get<Group>()->GetAlpha(), 1);
}

}  // namespace
}  // namespace redoubt
