/*
 * Checks the order in which queued popups get their turn. Each entry has an owner, an opener and
 * perhaps a condition, and the queue calls openers as frames run. The tests record every opener
 * call in a string, so they can tell a popup that was held back from one that was dropped.
 */
#include "app/screens/popup_queue.h"

#include <gmock/gmock.h>

#include "app/screens/ui_manager.h"
#include "tests/support/test_game.h"

namespace redoubt {
namespace {

using enum ScreenIds;

class Popups : public testing::Test {
protected:
    // The name is logged when the queue calls the opener, not when the entry is made.
    static PopupQueue::Opener Opening(ScreenIds id, std::string* log) {
        return [id, log] {
            *log += NameOf(id) + " ";
            return UIManager::Open(id);
        };
    }

    TestGame _game;
    std::string _opened;
};

TEST_F(Popups, OpenOneAtATimeAndNeverOverALesson) {
    const Ref<UIScreen> lesson = UIManager::Open(SeasonTutorial, ScreenLocationTypes::Tutorial);
    PopupQueue::Enqueue(Owner::Process(), Opening(UIRateDialogPopUp, &_opened));
    PopupQueue::Enqueue(Owner::Process(), Opening(UISeason4WelcomePopup, &_opened));
    RunSeconds(2);
    EXPECT_EQ(_opened, "");
    EXPECT_TRUE(PopupQueue::IsLessonShowing());

    lesson->Close();
    // One frame is enough for the first popup to follow the lesson. The second then waits until
    // the first is closed, however long that takes.
    RunFrames(1);
    EXPECT_EQ(_opened, "UIRateDialogPopUp ");
    EXPECT_EQ(PopupQueue::Showing(), UIManager::GetOpenUI(UIRateDialogPopUp));
    RunSeconds(2);
    EXPECT_EQ(_opened, "UIRateDialogPopUp ");

    UIManager::ClosePanel(UIRateDialogPopUp);
    RunSeconds(1);
    EXPECT_EQ(_opened, "UIRateDialogPopUp UISeason4WelcomePopup ");
    EXPECT_EQ(UIManager::OpenScreens().back()->ScreenId(), UISeason4WelcomePopup);
}

TEST_F(Popups, OneThatIsNotDueLetsTheNextPassAndOnesWithoutOwnerOrScreenLeaveTheLine) {
    bool due = false;
    auto owner = std::make_unique<Tracked>();
    PopupQueue::Enqueue(Owner::Process(), Opening(UIRateDialogPopUp, &_opened), [&due] { return due; });
    PopupQueue::Enqueue(*owner, Opening(UIBasicDialogPopUp, &_opened));
    PopupQueue::Enqueue(Owner::Process(), [] { return Ref<UIScreen>(); });
    PopupQueue::Enqueue(Owner::Process(), Opening(UISeason4WelcomePopup, &_opened));
    // The owner dies before a frame has run, so its opener is never called. The opener that
    // returns no screen is used up as well, which leaves only the entry that is not yet due.
    owner.reset();
    RunFrames(2);
    EXPECT_EQ(_opened, "UISeason4WelcomePopup ");
    EXPECT_EQ(PopupQueue::Waiting(), 1);

    // The condition holds a reference to this flag and is asked again later, so the entry kept its
    // place while it was passed over.
    due = true;
    UIManager::ClosePanel(UISeason4WelcomePopup);
    RunSeconds(1);
    EXPECT_EQ(_opened, "UISeason4WelcomePopup UIRateDialogPopUp ");
    EXPECT_EQ(PopupQueue::Waiting(), 0);
}

}  // namespace
}  // namespace redoubt
