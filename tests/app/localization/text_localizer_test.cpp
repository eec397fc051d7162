/*
 * Checks that a chosen language is saved and reaches the labels, and that a group of texts shares
 * one size. The label tests build small templates from text, change the language or the group, and
 * read the resulting style from the labels.
 */
#include "app/localization/text_localizer.h"

#include <gtest/gtest.h>

#include "app/localization/set_all_texts_in_size.h"
#include "engine/assets/template.h"
#include "engine/text/label.h"
#include "state/game_state_manager.h"
#include "tests/engine/test_stage.h"
#include "tests/support/test_home.h"

namespace redoubt {
namespace {

TEST(TextLocalizer, SavesAKnownLanguageAndIgnoresAnUnknownOne) {
    const TestHome home;
    GameStateManager::InitializeGameStateManager();
    TextLocalizer::SetLocale("fa");
    // An unknown code leaves the saved language as it was.
    TextLocalizer::SetLocale("xx");
    EXPECT_EQ(GameStateManager::GetLocaleCode(), "fa");
    EXPECT_EQ(TextLocalizer::GetStringFromMainTable("OK"), "باشه");
    EXPECT_EQ(TextLocalizer::GetStringFromStoryTable("NO_SUCH_LINE"), "Missing Localization");
}

TEST(TextLocalizer, ActiveLabelsFollowTheLanguageAtOnceAndOthersWhenActivated) {
    const TestDocuments documents{{"sample", R"(
children:
  Spaced: {Label: {}, TextLocalizer: {}}
  Own: {Label: {characterSpacing: 0.5}, TextLocalizer: {fontType: Outline, UseLocaleCharacterSpacing: false}}
)"}};
    const auto labels = Template<>::Load("sample").Create()->GetAllInChildren<Label>();
    // The labels come in the order of the template's children.
    const Ref<Label> spaced = labels.at(0), own = labels.at(1);
    const float englishOutline = own->outlineWidth;

    spaced->SetActive(false);
    Translations::Select("fa");
    EXPECT_LT(own->outlineWidth, englishOutline);
    // This label opts out of the language's character spacing, so only its outline changes.
    EXPECT_EQ(own->characterSpacing, 0.5f);
    // While inactive it still has the spacing of English; activation brings it up to date and the
    // spacing drops to zero.
    EXPECT_GT(spaced->characterSpacing, 0);
    spaced->SetActive(true);
    EXPECT_EQ(spaced->characterSpacing, 0);
}

TEST(SetAllTextsInSize, AGroupTakesTheSizeOfItsTightestText) {
    const TestDocuments documents{{"sample", R"(
Canvas: {}
SetAllTextsInSize: {texts: [A, B, C]}
children:
  A: {Box: {size: [400, 36]}, Label: {text: A}}
  B: {Box: {size: [400, 30]}, Label: {text: B}}
  C: {Box: {size: [400, 41]}, Label: {text: C}}
)"}};
    const Ref<SetAllTextsInSize> group = Template<SetAllTextsInSize>::Load("sample").Create();
    group->ChangeSize();
    RunFrames(2);
    // The boxes are 36, 30 and 41 high, so B is the tightest and all three labels must settle at
    // about 30.
    for (const Ref<Label>& label : group->Host().GetAllInChildren<Label>()) EXPECT_NEAR(label->FittedSize(), 30, 1);
}

}  // namespace
}  // namespace redoubt
