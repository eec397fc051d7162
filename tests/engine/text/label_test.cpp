/*
 * Checks what a label shows, which flaws it reports and what it paints, using templates and
 * translations written as YAML for the test. Show builds an object from a template and hands back
 * the label inside it; the tests then change its text and ask it again, some after running a
 * frame. The selected language is shared by the whole process, so a label's answers change with
 * Translations::Select and not just with calls on the label itself.
 */
#include "engine/text/label.h"

#include <gmock/gmock.h>

#include "engine/assets/template.h"
#include "engine/render/draw_frame.h"
#include "engine/render/painter.h"
#include "tests/engine/test_stage.h"
#include "tests/support/expected_errors.h"

namespace redoubt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class LabelTest : public testing::Test {
protected:
    Ref<Label> Show(const std::string& name) {
        return Template<>::Load("sample/" + name).Create()->GetInChildren<Label>();
    }

    // The fixed box is 200 by 40, so a long text must shrink or overflow. The growing one has the
    // same width but takes its height from its lines.
    TestDocuments _documents{
        {"texts/sample",
         R"({SAMPLE_WAVE: {en: "Wave {0:00}", fa: "موج {0:00}"}, SAMPLE_LEFT: {en: "{0} left", fa: "{0} مانده است"},
            SAMPLE_DAYS: {en: "{0}d {1:00}h", fa: "{0} روز و {1:00} ساعت"}})"},
        {"sample/fixed", "{Canvas: {}, children: {Text: {Box: {size: [200, 40]}, Label: {}}}}"},
        {"sample/growing", "{Canvas: {}, children: {Text: {Box: {size: [200, auto]}, Label: {wrap: true}}}}"},
        {"sample/misspelt", "Label: {key: SAMPLE_WAFE}"},
    };
};

TEST_F(LabelTest, AKeyFollowsTheLanguageUntilATextIsSet) {
    const Ref<Label> label = Show("fixed");
    label->upperCase = true;
    label->SetKey("SAMPLE_WAVE", 3);
    // The pattern {0:00} pads 3 to two digits, and upperCase changes what is shown.
    EXPECT_EQ(label->ShownText(), "WAVE 03");
    Translations::Select("fa");
    EXPECT_EQ(label->ShownText(), "موج 03");

    // Setting the very text the label already has still cuts it loose from its key, so the return
    // to English below leaves the Persian wording in place.
    label->SetText(label->Text());
    Translations::Select("en");
    EXPECT_EQ(label->ShownText(), "موج 03");
    EXPECT_THROW(Show("misspelt"), DataError);
}

TEST_F(LabelTest, AWordingPutTogetherFollowsTheLanguageAndATextLeftInTheOldOneIsAFlaw) {
    const Ref<Label> label = Show("fixed");
    // The function is called again after a change of language, so the parts it joins, here the
    // padded 07 and the " / 9", come out in the new one.
    label->SetWording([] { return Format(Translations::Get("SAMPLE_WAVE"), 7) + " / 9"; });
    EXPECT_EQ(label->ShownText(), "Wave 07 / 9");
    Translations::Select("fa");
    EXPECT_EQ(label->ShownText(), "موج 07 / 9");
    EXPECT_THAT(label->Flaws(), IsEmpty());

    // Set once by code and not told again: what reads as the old language shows, down to a number with its unit;
    // numbers, symbols and names do not.
    const std::tuple<std::string, std::string, std::string> cases[] = {{"fa", "12:30 مانده است", "مانده است"},
                                                                       {"fa", "Dara 07", ""},
                                                                       {"fa", "12:30", ""},
                                                                       {"en", "1d", "1d"},
                                                                       {"en", "2d 05h", "2d"},
                                                                       {"en", "R2d2 +5 % 3/7", ""},
                                                                       {"en", "3f2b9c1e-7a44-4d0b-12d", ""},
                                                                       {"en", "۳", ""}};
    // Each text is set under its own language, then the other is selected, so whatever wording it
    // has is now left over. From "2d 05h" the flaw quotes just "2d", and from "12:30 مانده است"
    // just the words after the time. An empty leftover means that no flaw may be reported.
    for (const auto& [language, text, leftover] : cases) {
        Translations::Select(language);
        label->SetText(text);
        Translations::Select(language == "fa" ? "en" : "fa");
        if (!leftover.empty()) {
            EXPECT_THAT(label->Flaws(), ElementsAre(HasSubstr("\"" + leftover + "\" in the language"))) << text;
        } else {
            EXPECT_THAT(label->Flaws(), IsEmpty()) << text;
        }
    }
    Translations::Select("en");
    label->SetWording(Wording::Of("SAMPLE_WAVE"));
    // A wording made from a key without values shows its pattern with the placeholder unfilled.
    EXPECT_EQ(label->ShownText(), "Wave {0:00}");
    // A plain string is a wording too, but it has no key to follow and reads the same in either
    // language.
    label->SetWording("Dara");
    Translations::Select("fa");
    EXPECT_EQ(label->ShownText(), "Dara");
}

TEST_F(LabelTest, ReportsWhatAPlayerWouldSeeAsWrong) {
    const Ref<Label> label = Show("fixed");
    const std::pair<std::string, std::string> cases[] = {
        {std::string(60, 'w'), "overflows"},
        {"塔", "no font"},
        {"Wave {0}", "unfilled"},
        {"<sprite=Nothing>", "unknown sprite"},
        {Translations::Get("NO_SUCH_KEY"), "translation"},
    };
    for (const auto& [text, flaw] : cases) {
        label->SetText(text);
        // ElementsAre with one matcher also demands that there be no second flaw, so a text must
        // not set off two reports at once.
        EXPECT_THAT(label->Flaws(), ElementsAre(HasSubstr(flaw)));
    }
    label->SetText("Shrinks until it fits <sprite=\"Token\" index=0>");
    EXPECT_THAT(label->Flaws(), IsEmpty());
    // The text is too long for the box at the label's own size, and shrinking to fit is no flaw.
    EXPECT_LT(label->FittedSize(), label->size);

    // A player's own text may hold what looks like a tag, but it must still be drawn.
    label->plain = true;
    // Without plain, the tag would be taken for markup and {0} reported as unfilled.
    label->SetText("<size=900%>{0}");
    EXPECT_EQ(label->ShownText(), "<size=900%>{0}");
    EXPECT_THAT(label->Flaws(), IsEmpty());
    label->SetText("Ali\U0001F600");
    // Plain text is excused from the markup checks but not from the check for glyphs.
    EXPECT_THAT(label->Flaws(), ElementsAre(HasSubstr("no font")));
    // A name kept from an older game or sent by the server loses the marks that would turn the words around it.
    label->SetText("\u202eAli\u2066 \u200fDara\n");
    EXPECT_EQ(label->ShownText(), "Ali Dara");
}

TEST_F(LabelTest, ABoxWithoutAHeightGrowsToHoldEveryLineAtFullSize) {
    const Ref<Label> label = Show("growing");
    label->SetText("Build turrets beside the road and hold the line");
    RunFrames(1);
    EXPECT_EQ(label->Layout().lineCount, 3);
    // Three lines at full size prove that the height gave way and not the letters.
    EXPECT_EQ(label->FittedSize(), label->size);
}

TEST_F(LabelTest, PaintsOnlyTheVisibleCharactersInOneBatch) {
    const Ref<Label> label = Show("fixed");
    label->outline = true;
    label->SetText("<color=gold>1</color><sprite=Token>234");
    label->visibleCharacters = 3;
    RunFrames(1);
    const auto batches = PaintFrame().Batches();
    ASSERT_EQ(batches.size(), 1u);
    // The three visible characters are the 1, the picture and the 2. Each digit takes a quad for
    // itself and one for its outline, and the picture takes one: 2 * 2 + 1 = 5.
    EXPECT_EQ(batches[0].quadCount, 5) << "two digits, their outlines and the picture";
}

TEST_F(LabelTest, ItsInkLiesInItsBoxWhereTheShownLettersAndPicturesStand) {
    const Ref<Label> label = Show("fixed");
    label->SetText("<sprite=Token>1 2");
    RunFrames(1);
    const Rect box = label->GetBox().PlacedArea();
    const std::vector<Rect> ink = label->InkAreas();
    // The areas are not in reading order: the digits come first, as 0 and 1, and the picture last,
    // as 2, though it stands leftmost.
    ASSERT_EQ(ink.size(), 3u) << "two digits and the picture; the space has none";
    for (const Rect& area : ink) {
        EXPECT_FALSE(area.IsEmpty());
        EXPECT_TRUE(box.Contains(area.min) && box.Contains(area.max));
    }
    EXPECT_LT(ink[0].max.x, ink[1].min.x) << "the 1 stands left of the 2";
    EXPECT_LT(ink[2].max.x, ink[0].min.x) << "the picture comes first";

    // The picture counts as a character, so two visible ones are the picture and the 1.
    label->visibleCharacters = 2;
    EXPECT_EQ(label->InkAreas().size(), 2u);
}

TEST(Translations, FaultyEntriesAreNamedAndCostOnlyThemselves) {
    const TestDocuments documents{
        {"texts/a", "{TWICE: {en: a, fa: b}, HALF: {en: a}, PLACES: {en: '{0}', fa: b}, GOOD: {en: '', fa: b}}"},
        {"texts/b", "{TWICE: {en: a, fa: b}, COMMA: {en: Yes, sir, fa: b}}"},
    };
    // The new documents are read when a translation is first asked for, so this call must come
    // before the errors are taken.
    EXPECT_EQ(Translations::Get("GOOD"), "");
    // HALF has no Persian, PLACES has {0} in one language only, and TWICE is blamed on the second
    // document that gives it. In COMMA the unquoted comma ends the value in YAML, so "sir" becomes
    // a key of its own.
    EXPECT_THAT(TakeLoggedErrors(),
                UnorderedElementsAre(HasSubstr("texts/a.yaml: HALF"), HasSubstr("texts/a.yaml: PLACES"),
                                     HasSubstr("texts/b.yaml: TWICE"), HasSubstr("texts/b.yaml: COMMA")));
}

}  // namespace
}  // namespace redoubt
