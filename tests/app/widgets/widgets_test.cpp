/*
 * Builds small interfaces from YAML text, runs frames and reads back sizes, scales, texts and
 * pictures. Layout and animated widgets do their work during frames, so those tests run some
 * before they look. The list test uses a stage that can be dragged with a pointer, and the loader
 * test adds a catalogue of its own to look things up in.
 */
#include <gtest/gtest.h>

#include "app/resources/asset_loader.h"
#include "app/resources/common_resource_manager.h"
#include "app/widgets/pop_up_page_icons.h"
#include "app/widgets/reward_item.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "records/tactical_reward.h"
#include "tests/engine/ui/interface_stage.h"
#include "tests/support/expected_errors.h"
#include "tests/support/test_game.h"

namespace redoubt {
namespace {

// The text is placed under "children:", so callers must indent theirs by at least two spaces. The
// document lasts only for this call, while the objects live on through the returned reference.
Ref<Object> Show(const std::string& yaml) {
    const TestDocuments documents{{"test/shown", "Canvas:\nchildren:\n" + yaml}};
    return Template<>::Load("test/shown").Create();
}

TEST(Widgets, FittersFollowTheirParentAndBearOneWithoutWidth) {
    const Ref<Object> top = Show(R"(
  Parent:
    Box: {size: [1000, 100]}
    children:
      Wide: {Box: {size: [2000, 10]}, FitInParentLayout: {}}
      Empty: {Box: {size: [0, 10]}, FitInParentLayout: {}}
      Capped: {Box: {size: 10}, ScaleAndMaxSize: {xPercentage: 0.9, marginX: 20, maxSize: 800}}
      Free: {Box: {size: 10}, ScaleAndMaxSize: {xPercentage: 0.9, marginX: 20, maxSize: 900}}
      Scaled: {Box: {size: 10}, UiScaler: {isY: true, scaleY: 0.5}}
)");
    RunFrames(1);
    // The parent is 1000 wide and the child 2000, so both axes shrink to a half. A child without
    // width keeps its scale, as there is nothing to divide by.
    EXPECT_EQ(top->Find("Wide")->LocalScale(), Vec2(0.5f));
    EXPECT_EQ(top->Find("Empty")->LocalScale(), Vec2(1));
    // 0.9 * 1000 less a margin of 20 on each side is 860. The limit of 800 cuts that down here,
    // while the limit of 900 below leaves it alone.
    EXPECT_EQ(Box::Of(*top->Find("Capped")).Width(), 800);
    EXPECT_EQ(Box::Of(*top->Find("Free")).Width(), 860);
    // Only the height follows the parent: 0.5 * 100 = 50.
    EXPECT_EQ(Box::Of(*top->Find("Scaled")).GetSize(), Vec2(10, 50));
}

TEST(Widgets, TextIsTypedOutAndTheFrameRateBearsStoppedTime) {
    const Ref<Object> top = Show(R"(
  Typed: {Label: {text: "0123456789"}, TextRevealer: {}}
  Rate: {Label: {}, FPSText: {}}
)");
    const Ref<Label> typed = top->Find("Typed")->Get<Label>();
    const Ref<Label> rate = top->Find("Rate")->Get<Label>();
    RunFrames(10);
    EXPECT_GT(typed->visibleCharacters, 0);
    EXPECT_LT(typed->visibleCharacters, 10);
    RunFrames(30);
    // The count may run past the ten characters of the text, so this asks for at least ten.
    EXPECT_GE(typed->visibleCharacters, 10);
    EXPECT_EQ(rate->Text(), "60");
    // With time stopped, frames have no length, and the rate must read 0 instead of dividing by
    // it.
    Time::SetScale(0);
    RunFrames(40);
    EXPECT_EQ(rate->Text(), "0");
}

// The game's lists give under a finger only when they have something to show beyond their edge.
TEST(Widgets, AListLiesStillWhileItsRowsFit) {
    const InterfaceStage stage(R"(
      Short:
        use: kit/list
        with: {width: 500, height: 400}
        position: [-300, 0]
        children: {Content: {children: {Rows: {Box: {size: [auto, 100]}}}}}
      Long:
        use: kit/list
        with: {width: 500, height: 400}
        position: [300, 0]
        children: {Content: {children: {Rows: {Box: {size: [auto, 2000]}}}}})");
    // The lists sit 300 to either side of the stage's centre at x = 640, hence 340 and 940. Both
    // are 400 high, so rows of 100 fit and rows of 2000 do not.
    for (const auto& [list, x, moves] : {std::tuple("Short", 340, false), {"Long", 940, true}}) {
        stage.Drag({x, 360}, {x, 510}, 10);
        EXPECT_EQ(stage.Find<ScrollView>(list)->ContentPosition().y != 0, moves) << list;
    }
}

TEST(Widgets, PageDotsAreReplacedAndMarkOnePage) {
    const TestGame game;
    const auto dots = Show("  Dots: {PopUpPageIcons: {}, Row: {}}")->GetInChildren<PopUpPageIcons>();
    dots->Init(4);
    // A second Init replaces the four dots. If it added to them, seven would be found below.
    dots->Init(3);
    dots->Switch(1);
    std::vector<bool> marked;
    for (const Ref<Object>& dot : dots->Host().Children()) marked.push_back(dot->Find("Toggle")->IsActive());
    EXPECT_EQ(marked, (std::vector{false, true, false}));
}

TEST(Widgets, AnAvatarPrizeIsNamedAndAnUnknownAvatarIsTheFirst) {
    const Ref<RewardItem> item = Template<RewardItem>::Load("widgets/reward_item").Create();
    item->Init({RewardType::hardCurrency, 25});
    EXPECT_EQ(item->Host().GetInChildren<Label>()->Text(), "25");
    item->Init({RewardType::avatar, 9999});
    // The same item is filled again, so the name has to replace the earlier amount.
    EXPECT_EQ(item->Host().GetInChildren<Label>()->Text(), "New avatar");
    EXPECT_EQ(item->Host().GetInChildren<Image>()->GetPicture(), CommonResourceManager::GetAllAvatars().front());
}

TEST(AssetLoader, FindsArtByKeyOrNameAndAnswersNothingForTheRest) {
    const TestDocuments documents{
        {"catalogue/test",
         "{asset: AssetCatalogue, sprites: {Prize: icons/gift}, templates: {Item: widgets/reward_item}}"}};
    EXPECT_EQ(AssetLoader::LoadSprite("Prize"), Picture::Named("icons/gift"));
    EXPECT_EQ(AssetLoader::LoadTemplate("Item"), AssetLoader::LoadTemplate("widgets/reward_item"));
    EXPECT_FALSE(AssetLoader::LoadSprite("Unheard_Of"));
    EXPECT_FALSE(AssetLoader::LoadTemplate(""));
    EXPECT_FALSE(AssetLoader::LoadSkeletalAnimationData("Item"));
    // Of the three lookups that find nothing, only one is logged as an error.
    EXPECT_EQ(TakeLoggedErrors().size(), 1);
}

}  // namespace
}  // namespace redoubt
