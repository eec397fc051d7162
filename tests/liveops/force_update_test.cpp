#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/events/event_manager.h"
#include "app/screens/ui_manager.h"
#include "level/clock/tickmanager.h"
#include "liveops/updates/force_update_dialog.h"
#include "liveops/updates/force_update_manager.h"
#include "platform/network/remote_values.h"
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

// Version 1.0.0 is checked against each new record as it arrives. A version text that cannot be compared stops the
// check, so a broken force version does not fall through to the notice.
TEST(ForceUpdate, AVersionThatCannotBeComparedAsksForNothing) {
    TestGame game;
    struct Case {
        const char* force;
        const char* notice;
        const char* shown;
    };
    for (const auto& [force, notice, shown] : {
             Case{"2.x", "2", "nothing"},
             Case{"0.9", "2.", "nothing"},
             Case{"0.9", "1.0.0", "notice"},
             Case{"1.0.0", "x", "forced"},
         }) {
        const std::string record =
            fmt::format(R"({{"Store": "bazaar", "Force": "{}", "Notice": "{}"}})", force, notice);
        RemoteValues::Override("force_update_v2", R"({"ForceUpdateRecords": [)" + record + "]}");
        EventManager::Fire(EventKeys::ON_REMOTE_CONFIG_RETRIEVED);
        RunSeconds(1.5f);
        const auto dialog = UIManager::GetOpenUI<ForceUpdateDialog>(ScreenIds::UIForceUpdatePopUp);
        const bool isShown = dialog && dialog->IsShow();
        EXPECT_EQ(!isShown ? "nothing" : dialog->IsForced() ? "forced" : "notice", std::string(shown)) << force;
        if (std::string(shown) != "forced") {
            EXPECT_EQ(ForceUpdateManager::IsNotice, std::string(shown) == "notice");
        }
        if (isShown && !dialog->IsForced()) dialog->Close();
        RunSeconds(0.5f);
    }
}

}  // namespace
}  // namespace redoubt
