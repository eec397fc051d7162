#include "app/screens/ui_manager.h"

#include <set>

#include <gmock/gmock.h>

#include "app/events/event_manager.h"
#include "app/screens/ui_system.h"
#include "engine/assets/asset.h"
#include "engine/input/input.h"
#include "level/clock/tickmanager.h"
#include "state/game_state_manager.h"
#include "tests/support/sound_record.h"
#include "tests/support/test_game.h"

namespace redoubt {
namespace {

constexpr ScreenIds kDialog = ScreenIds::UIBasicDialogPopUp;

class Screens : public testing::Test {
protected:
    // Of two templates for one screen the first by name is used.
    TestDocuments _documents{{"screens/a/UIGameOverBannerEndlessScreen", "UIScreen:"}};
    TestGame _game;
};

TEST_F(Screens, ReopeningCancelsTheCloseAndThePauseLastsAsLongAsTheScreen) {
    const Ref<UIScreen> dialog = UIManager::Open(kDialog);
    dialog->Close();
    RunFrames(2);
    EXPECT_EQ(UIManager::Open(kDialog), dialog);
    RunSeconds(0.3f);
    EXPECT_TRUE(dialog->IsShow());
    EXPECT_EQ(Tickmanager::PlaybackSpeed(), 0);

    UIManager::Open(kDialog);
    UIManager::CloseAllInMainMenu();
    EXPECT_FALSE(UIManager::IsShowingUI(kDialog));
    RunSeconds(0.3f);
    EXPECT_FALSE(dialog->IsShow() || dialog->IsRunning());
    EXPECT_EQ(Tickmanager::PlaybackSpeed(), 1);
}

TEST_F(Screens, EachActionOfADialogRunsOnce) {
    std::string ran;
    UIManager::ShowBasicDialog("One", [&] { ran += "1"; });
    UIManager::ShowBasicDialog("Two", [&] { UIManager::ShowBasicDialog("Three", [&] { ran += "3"; }); });
    UIManager::GoBack();
    EXPECT_EQ(ran, "1");
    UIManager::GoBack();

    UIManager::ShowLoadingDialog("Wait", [&] { ran += "w"; });
    UIManager::GoBack();
    UIManager::HideLoadingDialog();
    EXPECT_EQ(ran, "13w");
}

TEST_F(Screens, TheBackKeyGoesToTheBusWhenNothingIsOpenAndLeavesResultsAlone) {
    int pressed = 0;
    const Tracked counter;
    EventManager::Subscribe(EventKeys::ON_BACK_BUTTON_PRESSED, counter, [&] { ++pressed; });
    UIManager::GoBack();
    UIManager::Open(ScreenIds::UIGameOverBannerEndlessScreen);
    UIManager::GoBack();
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(UIManager::IsShowingUI(ScreenIds::UIGameOverBannerEndlessScreen));
}

// A window repeats a key that is held down.
TEST_F(Screens, AHeldLanguageKeySwitchesTheLanguageOnce) {
    const std::string first = GameStateManager::GetLocaleCode();
    Input::QueueKeyDown(Key::I);
    RunFrames(1);
    const std::string next = GameStateManager::GetLocaleCode();
    EXPECT_NE(next, first);
    Input::QueueKeyDown(Key::I);
    RunFrames(2);
    EXPECT_EQ(GameStateManager::GetLocaleCode(), next);
    Input::QueueKeyUp(Key::I);
    RunFrames(1);
    Input::QueueKeyDown(Key::I);
    RunFrames(1);
    EXPECT_EQ(GameStateManager::GetLocaleCode(), first);
}

// The back key goes to the screen that the player sees in front, whatever opened last: the layers are drawn in a fixed
// order, so a popup that opens after a notice, or while a cover is up, lies beneath it.
TEST(BackKey, GoesToTheScreenInFront) {
    TestGame game;
    GameStateManager::State->privacyPolicyScene = true;
    GameStateManager::State->UserAge = 12;
    TestGame::RunUntil([] { return UIManager::IsShowingUI(ScreenIds::UIMainMenu); });
    using enum ScreenIds;
    using Layer = ScreenLocationTypes;
    struct Case {
        std::vector<std::pair<ScreenIds, Layer>> opened;  // In this order, over the main menu.
        std::vector<ScreenIds> left;
    };
    const Case cases[] = {
        {{{ClearDataUser, Layer::PopUp}, {UIExitGameDialogPopUp, Layer::PopUp}}, {ClearDataUser}},
        {{{UIForceUpdatePopUp, Layer::ForceUpdate}, {ClearDataUser, Layer::PopUp}}, {ClearDataUser}},
        {{{SimpleCover, Layer::Loading}, {ClearDataUser, Layer::PopUp}}, {SimpleCover, ClearDataUser}},
        {{{ClearDataUser, Layer::PopUp}, {SimpleCover, Layer::Loading}}, {ClearDataUser, SimpleCover}},
    };
    for (const auto& [opened, left] : cases) {
        for (const auto& [id, layer] : opened) UIManager::OpenPanel(id, layer);
        UIManager::GoBack();
        std::vector<ScreenIds> open;
        for (const Ref<UIScreen>& screen : UIManager::OpenScreens()) {
            if (screen->ScreenId() != UIMainMenu) open.push_back(screen->ScreenId());
        }
        EXPECT_EQ(open, left) << NameOf(opened.front().first) << " then " << NameOf(opened.back().first);
        for (const auto& [id, layer] : opened) UIManager::ClosePanel(id);
        RunSeconds(0.5f);
    }
}

// The language screen waits from the start, put away unseen, and makes no sound until the player has opened it.
TEST(ScreenCatalogue, AScreenPutAwayAtTheStartIsSilent) {
    const SoundRecord sounds;
    TestGame game;
    RunSeconds(1);
    EXPECT_THAT(sounds.Names(), testing::Not(testing::Contains("DM-CGS-24 Up")));
}

TEST(ScreenCatalogue, EveryScreenHasATemplateButThoseThatLiveElsewhere) {
    TestGame game;
    const auto templates = Asset<UIResourceData>::Load("app/UIResourceData")->UiBases();
    // The pause menu belongs to the match's buttons, lessons to the tutorial engine, and the race's menu is a page of
    // the main menu: nothing opens these by id.
    const std::set<ScreenIds> elsewhere{ScreenIds::UIPauseMenu, ScreenIds::UITutorialScreen, ScreenIds::UITrainMenu};
    for (const ScreenIds id : ValuesOf<ScreenIds>()) {
        EXPECT_EQ(templates.contains(id), !elsewhere.contains(id)) << NameOf(id);
    }
}

}  // namespace
}  // namespace redoubt
