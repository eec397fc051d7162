/*
 * Creates the conveyor belt's widgets from their templates and checks what they display: the tint
 * of a card, the fill of the swap button's cool-down and the prize texts of the chest popup.
 * OnCanvas puts a single part on a canvas, and the tests then drive it through its own calls and
 * read the images beneath it. The current season, the playback speed and the popup's prizes are
 * statics, so they have to be set before the widget uses them.
 */
#include <gtest/gtest.h>

#include "app/game/content_mode.h"
#include "app/game/game_manager.h"
#include "app/resources/common_resource_manager.h"
#include "app/screens/ui_manager.h"
#include "engine/assets/template.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "level/clock/tickmanager.h"
#include "modes/conveyor/belt/belt_rules.h"
#include "modes/conveyor/belt/card_swap_button.h"
#include "modes/conveyor/belt/conveyor_item_ui.h"
#include "modes/conveyor/conveyor_config.h"
#include "modes/conveyor/conveyor_reward_chest_popup.h"
#include "tests/support/test_game.h"

namespace redoubt {
namespace {

// The document exists only until this function returns, so the template is loaded and created
// before that. The name is pasted into the text as it stands and must be a plain template path.
Ref<Object> OnCanvas(const std::string& use) {
    const TestDocuments documents{{"test/belt_part", "Canvas:\nchildren:\n  Part: {use: " + use + "}"}};
    // A part may name itself.
    return &Template<>::Load("test/belt_part").Create()->Child(0);
}

TEST(BeltCard, IsGoldenOnlyForATopLevelGunInTheConveyorModeAndGreenWhilePicked) {
    const TestGame game;
    constexpr Color kGolden = Rgb(0xffeb04);
    constexpr Color kPicked = Rgb(0x00ff00);
    struct Case {
        int season;
        ItemType kind;
        Color resting;
    };
    // Each white case breaks one condition: Mortar3 is a third level that does not count as
    // golden, MG2 is a gun below the top level, and the last MG3 is outside the conveyor mode.
    for (const auto& [season, kind, resting] : {Case{SeasonNumbers::kConveyorMode, ItemType::MG3, kGolden},
                                                {SeasonNumbers::kConveyorMode, ItemType::Sniper3, kGolden},
                                                {SeasonNumbers::kConveyorMode, ItemType::Mortar3, Colors::kWhite},
                                                {SeasonNumbers::kConveyorMode, ItemType::MG2, Colors::kWhite},
                                                {SeasonNumbers::kEvent, ItemType::MG3, Colors::kWhite}}) {
        GameManager::SetCurrentSeason(season);
        const Ref<Object> host = OnCanvas("conveyor/card");
        const Ref<ConveyorItemUI> card = host->Get<ConveyorItemUI>();
        // Collects the callback's second argument. The first Use picks the card and reports false,
        // the second lets it go and reports true.
        std::vector<bool> letGo;
        card->Init(*CommonResourceManager::ConveyorConfig()->GetItemByType(kind), false,
                   [&](int, bool deselected, bool) { letGo.push_back(deselected); });
        const Ref<Image> background = host->Find("Background")->Get<Image>();
        EXPECT_EQ(background->GetColor(), resting) << NameOf(kind) << " in season " << season;
        card->Use();
        EXPECT_EQ(background->GetColor(), kPicked) << NameOf(kind);
        card->Use();
        EXPECT_EQ(background->GetColor(), resting) << NameOf(kind);
        EXPECT_EQ(letGo, (std::vector{false, true}));
    }
}

TEST(BeltSwapButton, ItsCoolDownEmptiesWithPlayTimeAndAButtonWithoutOneShowsNone) {
    const TestGame game;
    const Ref<Object> belt = OnCanvas("conveyor/belt");
    const Ref<CardSwapButton> swap = belt->Find("Content/Swap")->Get<CardSwapButton>();
    const Ref<Image> fill = belt->Find("Content/Swap/CoolDown")->Get<Image>();
    belt->Find("Content")->SetActive(true);

    swap->Init(BeltRules{.resetSeconds = 20});
    RunFrames(2);
    EXPECT_EQ(fill->GetFill(), 0);
    // With a rest of 20 seconds, 5 seconds leave 15/20 = 0.75. Five more at double speed use up
    // 10, which leaves 5/20 = 0.25. Three more use up 6, over the 5 that remain, so the fill must
    // stop at 0 and not go below it.
    swap->CountSwap();
    RunFrames(1);
    EXPECT_NEAR(fill->GetFill(), 1, 0.01);
    RunSeconds(5);
    EXPECT_NEAR(fill->GetFill(), 0.75, 0.01);
    Tickmanager::SetPlaybackSpeed(2);
    RunSeconds(5);
    EXPECT_NEAR(fill->GetFill(), 0.25, 0.01);
    RunSeconds(3);
    EXPECT_EQ(fill->GetFill(), 0);
    EXPECT_FALSE(swap->IsResetTimerActive());
    Tickmanager::SetPlaybackSpeed(1);

    // A belt whose button needs no rest never divides by its length.
    swap->Init(BeltRules{.resetSeconds = 0});
    swap->CountSwap();
    RunFrames(2);
    EXPECT_EQ(fill->GetFill(), 0);
    EXPECT_FALSE(swap->IsResetTimerActive());
}

TEST(BeltChestPopup, ASecondOpeningShowsOnlyItsOwnPrizes) {
    const TestGame game;
    // The prizes go in before Open, which has no argument for them. Only labels under
    // RewardsSection are read, so the popup's other texts stay out of the comparison, and the
    // popup is returned so that the caller can press its buttons.
    const auto open = [](std::vector<TacticalReward> prizes) {
        ConveyorRewardChestPopup::chestRewards = std::move(prizes);
        const Ref<UIScreen> popup = UIManager::Open(ScreenIds::UIConveyorRewardPopup);
        RunSeconds(0.5f);
        std::vector<std::string> shown;
        for (const Ref<Label>& text : popup->Host().Find("Panel/Body/RewardsSection")->GetAllInChildren<Label>())
            shown.push_back(text->Text());
        return std::pair(popup, shown);
    };
    const auto [first, firstShown] = open({{RewardType::softCurrency, 50}, {RewardType::hardCurrency, 2}});
    EXPECT_EQ(firstShown, (std::vector<std::string>{"50", "2"}));
    // Collect has to close the popup before the second opening. A prize row left over from the
    // first would then show up as "50" or "2" beside the "5".
    first->Host().Find("Panel/Body/Buttons/Collect")->Get<Button>()->Press();
    RunSeconds(0.5f);
    EXPECT_FALSE(UIManager::IsShowingUI(ScreenIds::UIConveyorRewardPopup));

    const auto [second, secondShown] = open({{RewardType::hardCurrency, 5}});
    EXPECT_EQ(secondShown, (std::vector<std::string>{"5"}));
    EXPECT_TRUE(UIManager::IsShowingUI(ScreenIds::UIConveyorRewardPopup));
}

}  // namespace
}  // namespace redoubt
