/*
 * Checks how pointer events become clicks, slider values, scrolling and page turns. A test queues
 * events, itself or through the stage, and runs frames in which the interface takes them in;
 * handlers and the widgets' own values then tell what came of it. Many boxes have no anchor and so
 * overlap in the middle of the window, where the later sibling lies on top. Lists and pages go on
 * moving after the finger has left, so their tests run some seconds before they look.
 */
#include <gtest/gtest.h>

#include "engine/text/translations.h"
#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "engine/ui/pager.h"
#include "engine/ui/slider.h"
#include "tests/engine/ui/interface_stage.h"

namespace redoubt {
namespace {

constexpr Vec2 kMiddle{640, 360};

// `clicks` is held by reference and must outlive any click on the button.
void CountClicks(Ref<Button> button, int& clicks) {
    button->Clicked.Connect(button, [&clicks] { ++clicks; });
}

TEST(Pointer, ATapIsAPressAndAReleaseOnOneUsableButton) {
    const InterfaceStage stage(R"(
      Back: {Button: {}}
      Dialog: {Group: {}, children: {Front: {Box: {size: 100}, Button: {}}}})");
    int back = 0, front = 0;
    CountClicks(stage.Find<Button>("Back"), back);
    CountClicks(stage.Find<Button>("Front"), front);

    Input::QueuePointerDown(kMiddle);  // Both within one frame.
    Input::QueuePointerUp(kMiddle);
    RunFrames(2);
    EXPECT_EQ(front, 1);

    // The press lands on Front, but the release is far outside its 100 by 100, so it does not
    // count as a click.
    stage.Drag(kMiddle, {10, 10}, 3);
    stage.Find<Group>("Dialog")->SetInteractable(false);
    // A group that is not interactable still blocks: Front ignores the tap, and Back beneath it
    // does not get it either.
    stage.Tap(kMiddle);
    EXPECT_EQ(std::pair(back, front), std::pair(0, 1));

    stage.Find<Group>("Dialog")->SetBlocking(false);
    // Once the group no longer blocks, the same tap falls through to Back.
    stage.Tap(kMiddle);
    EXPECT_EQ(std::pair(back, front), std::pair(1, 1));
}

TEST(Pointer, AButtonMayBeDestroyedInItsOwnClickOrWhileItIsHeld) {
    const InterfaceStage stage(R"(
      Held: {Button: {}}
      Clicked: {Button: {}})");
    const Ref<Button> button = stage.Find<Button>("Clicked");
    // The handler destroys the button that is still calling it; the reference kept outside then
    // reads as empty.
    button->Clicked.Connect(button, [button] { button->Host().Destroy(); });
    stage.Tap(kMiddle);
    EXPECT_FALSE(button);

    Input::QueuePointerDown(kMiddle);
    RunFrames(1);
    // Destroyed between press and release, so the release finds its button gone. There is nothing
    // to compare: the test passes by running to its end.
    stage.Find("Held")->Destroy();
    RunFrames(1);
    Input::QueuePointerUp(kMiddle);
    RunFrames(1);
}

TEST(Pointer, TheBoardGetsWhatTheInterfaceLeavesAndTheTopmostColliderWins) {
    const TestDocuments documents({{"board", R"(
      Camera:
      children:
        High: {CircleCollider: {tapOrder: 1}, Button: {}}
        Low: {BoxCollider: {size: 4}, Button: {}}
        Deaf: {BoxCollider: {size: 4, tapOrder: 9}}
        Menu: {position: [-1, 0], scale: 0.0125, BoardCanvas: {}, Box: {size: 40}, Button: {}})"}});
    const Object& board = Blueprint::Named("board").Create(nullptr, false);
    const InterfaceStage stage(" {Cover: {position: [0, 100], Box: {size: 50}, Image: {}}}");
    std::string heard;
    for (const Ref<Button>& button : board.GetAllInChildren<Button>()) {
        button->Clicked.Connect(button, [&heard, button] { heard += button->Host().Name(); });
    }
    // In the middle, High beats Low by its `tapOrder`, and Deaf, though higher still, has no
    // button to take the tap. 72 pixels to the right only Low is left to hear it, and as far to
    // the left lies Menu. The last tap meets Cover, whose image keeps it from the board without
    // having a button.
    for (const Vec2 offset : {Vec2(0, 0), Vec2(72, 0), Vec2(-72, 0), Vec2(0, 100)}) stage.Tap(kMiddle + offset);
    EXPECT_EQ(heard, "HighLowMenu");
    EXPECT_TRUE(Input::IsOverInterface());
}

TEST(Pointer, ASliderFollowsTheFingerWithinItsRange) {
    const InterfaceStage stage(" {Volume: {use: kit/slider, Slider: {max: 10, wholeNumbers: true}}}");
    // Three pixels off the middle still rounds to the whole number 5.
    stage.Tap(kMiddle + Vec2(3, 0));
    EXPECT_EQ(stage.Find<Slider>("Volume")->Value(), 5);
    // The finger leaves the slider both sideways and downwards; the slider keeps following it and
    // stops at its maximum.
    stage.Drag(kMiddle, {1200, 100}, 5);
    EXPECT_EQ(stage.Find<Slider>("Volume")->Value(), 10);
}

TEST(Pointer, TheKitsSliderRunsFromTheRightInPersian) {
    Translations::Select("fa");
    const InterfaceStage stage(" {Volume: {use: kit/slider, Slider: {max: 10, wholeNumbers: true}}}");
    const Ref<Slider> slider = stage.Find<Slider>("Volume");
    // The same drag that gives 10 in English ends at the slider's start here.
    stage.Drag(kMiddle, {1200, 100}, 5);
    EXPECT_EQ(slider->Value(), 0);
    slider->SetValue(8);
    RunFrames(1);
    EXPECT_LT(stage.BoundsOf("Knob").Centre().x, kMiddle.x - 60);
    Translations::Select("en");
}

// A list that scrolls up and down on the first of three pages that turn sideways, so that a drag
// has to choose between them. `stage` must stay the first member, since the other two are looked
// up in it.
class ListInPager : public testing::Test {
protected:
    const InterfaceStage stage{R"(
      Pages:
        use: kit/pager
        children:
          Content:
            children:
              List:
                Box: {size: [auto, 400]}
                Mask:
                ScrollView: {scrollbar: Scrollbar}
                children:
                  Content:
                    Box: {anchor: top-stretch, margins: [0, 0, 16, 0]}
                    Column: {spacing: 8, stretch: true}
                    children: {Top: {Box: {size: [auto, 2000]}, Button: {}}, End: {Box: {size: 50}}}
                  Scrollbar: {Box: {anchor: right-stretch, size: [10, 0]}, Scrollbar: {}}
              Second:
              Third:)"};
    const Ref<ScrollView> list = stage.Find<ScrollView>("List");
    const Ref<Pager> pager = stage.Find<Pager>("Pages");
};

TEST_F(ListInPager, ADragCancelsTheTapCoastsAndSpringsBack) {
    int clicks = 0;
    CountClicks(stage.Find<Button>("Top"), clicks);
    stage.Drag(kMiddle, kMiddle + Vec2(0, 100), 10);
    RunSeconds(3);
    // The finger moved the list by 100 at most; the rest is the coasting after its release.
    EXPECT_GT(list->ContentPosition().y, 200);
    EXPECT_EQ(clicks, 0);

    list->ScrollToStart();
    stage.Drag(kMiddle, kMiddle - Vec2(0, 150), 10);
    // 1 is the start of the list and 0 its end, so a value above 1 means it is pulled past its
    // start.
    EXPECT_GT(list->NormalizedPosition().y, 1);
    RunSeconds(1);
    EXPECT_EQ(list->NormalizedPosition().y, 1);

    list->JumpTo(*stage.Find("End"));
    EXPECT_EQ(list->NormalizedPosition().y, 0);
    EXPECT_EQ(pager->CurrentPage(), 0);
}

TEST_F(ListInPager, ASidewaysDragTurnsThePageIfItIsLongOrFast) {
    std::vector<int> rested;
    pager->ChangeEnded.Connect(pager, [&](int page) { rested.push_back(page); });
    // 60 pixels at 1 a frame fall back to page 0, and at 20 a frame turn to page 1. 200 pixels
    // turn to page 2 even when slow, and the last drag finds no further page. `ChangeEnded` comes
    // each time, also when the page stays the same.
    for (const auto& [distance, frames] : {std::pair(-60, 60), {-60, 3}, {-200, 120}, {-300, 5}}) {
        stage.Drag(kMiddle, kMiddle + Vec2(distance, 5), frames);
        RunSeconds(1);
    }
    EXPECT_EQ(rested, (std::vector{0, 1, 2, 2}));
    EXPECT_EQ(stage.BoundsOf("Third").Centre(), kMiddle);
    // The 5 pixels of height in the drags did not scroll the list: the sideways drag belongs to
    // the pager alone.
    EXPECT_EQ(list->ContentPosition(), Vec2(0, 0));
}

TEST(Pointer, MirroredPagesRunAndTurnRightToLeftInPersian) {
    Translations::Select("fa");
    const InterfaceStage stage(R"(
      Pages:
        use: kit/pager
        children: {Content: {PageRow: {mirror: true}, children: {First:, Second:, Third:}}})");
    const Ref<Pager> pager = stage.Find<Pager>("Pages");
    EXPECT_LT(stage.BoundsOf("Second").Centre().x, stage.BoundsOf("First").Centre().x);

    // Leftwards leads back before the first page here, so nothing turns.
    stage.Drag(kMiddle, kMiddle - Vec2(300, 0), 5);
    RunSeconds(1);
    EXPECT_EQ(pager->CurrentPage(), 0);
    stage.Drag(kMiddle, kMiddle + Vec2(300, 0), 5);
    RunSeconds(1);
    EXPECT_EQ(pager->CurrentPage(), 1);
    EXPECT_EQ(stage.BoundsOf("Second").Centre(), kMiddle);
    Translations::Select("en");
}

}  // namespace
}  // namespace redoubt
