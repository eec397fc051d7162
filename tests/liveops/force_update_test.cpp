#include <gtest/gtest.h>

#include "app/screens/ui_manager.h"
#include "level/clock/tickmanager.h"
#include "liveops/updates/force_update_dialog.h"
#include "tests/support/test_game.h"

namespace redoubt {
namespace {

// A notice that was waiting for the menu may show after a later check has blocked this version.
TEST(ForceUpdate, ANoticeNeverMakesAForcedDialogClosable) {
    TestGame game;
    UIManager::ShowForceUpdate(false, false, 0);
    UIManager::ShowForceUpdate(true, false, 50);
    UIManager::ShowForceUpdate(false, false, 0);
    RunSeconds(0.5f);

    const auto dialog = UIManager::GetOpenUI<ForceUpdateDialog>(ScreenIds::UIForceUpdatePopUp);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->IsForced());
    EXPECT_FALSE(dialog->Host().Find("Panel/CloseButton")->IsActive());
    UIManager::GoBack();
    UIManager::CloseAllInMainMenu();
    RunSeconds(0.5f);
    EXPECT_TRUE(UIManager::IsShowingUI(ScreenIds::UIForceUpdatePopUp));
    EXPECT_TRUE(dialog->IsShow());
    EXPECT_EQ(Tickmanager::PlaybackSpeed(), 0);
}

}  // namespace
}  // namespace redoubt
