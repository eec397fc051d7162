/*
 * Checks where shaped text lands: how lines wrap, in which order mixed Persian and Latin runs
 * stand, how letters join, and when a text shrinks or fails to fit. Most tests go through Seen,
 * which parses, shapes and lays out a text and then reads the characters back by position, so the
 * expected strings are in visual order. Widths are measured from sample phrases, so that the tests
 * hold no font's measures.
 */
#include "engine/text/text_layout.h"

#include <map>

#include <gmock/gmock.h>

#include "base/strings.h"

namespace redoubt {
namespace {

using testing::ElementsAre;

constexpr ShapingOptions kPersian{.preferRightToLeft = true};

// With minSize equal to size nothing may shrink, and a height of 1000 leaves the width alone to
// decide the lines. A width of 0 means no wrapping.
LayoutOptions Wrapping(float width) {
    return {.box = {{0, 0}, {width, 1000}}, .size = 20, .minSize = 20, .wrap = true};
}

float WidthOf(std::string_view text) {
    return Measure(Shape(ParseMarkup(text)), Wrapping(0)).x;
}

/// The lines as the eye meets them from left to right, with '#' for every Persian letter.
std::vector<std::string> Seen(std::string_view written, const LayoutOptions& options, ShapingOptions shaping = {}) {
    const ShapedText text = Shape(ParseMarkup(written), shaping);
    const TextLayout layout = LayOut(text, options);
    std::map<float, std::multimap<float, char32_t>> rows;
    for (size_t i = 0; i < layout.origins.size(); ++i) {
        // The rows are keyed by minus y because y grows upwards, which puts the top line first. A
        // multimap keeps characters that share an x, as those without a width may.
        rows[-layout.origins[i].y].emplace(layout.origins[i].x, text.characters[i].code);
    }
    std::vector<std::string> lines;
    for (const auto& [y, row] : rows) {
        std::string line;
        for (const auto& [x, code] : row) {
            if (code >= U'\u2066' && code <= U'\u2069') continue;  // Direction controls show nothing.
            line += code == kInlineSprite ? '@' : code == U'\u00A0' ? ' ' : code < 128 ? code : '#';
        }
        lines.push_back(Trim(line));
    }
    return lines;
}

TEST(TextLayout, WrapsBetweenWordsAndKeepsAPictureWithItsAmount) {
    EXPECT_THAT(Seen("Hold the line\n\nnow", Wrapping(WidthOf("Hold the"))),
                ElementsAre("Hold the", "line", "", "now"));
    // The line has room for "Costs 50", but breaking there would part the amount from its picture,
    // so the 50 moves down with it.
    EXPECT_THAT(Seen("Costs 50 <sprite=Token>", Wrapping(WidthOf("Costs 50 x"))), ElementsAre("Costs", "50 @"));
}

TEST(TextLayout, ACentredTextEvensItsLinesRatherThanLeaveItsLastWordAlone) {
    const std::string_view lesson = "Turrets stand on the pale squares. Tap this one.";
    LayoutOptions options = Wrapping(WidthOf("Turrets stand on the pale squares. Tap this"));
    // Filled word by word, the first line would reach "this" and leave "one." alone. The same
    // count of two lines is kept, with the break moved back.
    EXPECT_THAT(Seen(lesson, options), ElementsAre("Turrets stand on the pale", "squares. Tap this one."));
    EXPECT_THAT(Seen("دشمن از جاده می‌آید. برای ادامه بزن.",
                     Wrapping(WidthOf("دشمن از جاده می‌آید. برای ادامه")), kPersian),
                ElementsAre(".###### #### ## ####", ".### ##### ####"));

    // A text that starts its lines at one side keeps them as they fall, and so does one broken by hand.
    options.alignment = {0, 0.5f};
    EXPECT_THAT(Seen(lesson, options), ElementsAre("Turrets stand on the pale squares. Tap this", "one."));
    // These options keep the default centring, so it is the breaks written in the text that stop
    // the evening here.
    EXPECT_THAT(Seen("Hold the line\n\nnow", Wrapping(WidthOf("Hold the"))),
                ElementsAre("Hold the", "line", "", "now"));
}

TEST(TextLayout, APersianPhraseJoinedByTheEzafeOrAFixedSpaceStaysOnOneLine) {
    LayoutOptions options = Wrapping(WidthOf("با اشتراک ویژهٔ"));
    options.alignment = {0, 0.5f};
    // The width would hold the first three words, yet the third goes down, since its hamza ties it
    // to the word after it. In the strings the first word of a line stands rightmost.
    EXPECT_THAT(Seen("با اشتراک ویژهٔ فروشگاه بازش کن.", options, kPersian),
                ElementsAre("###### ##", "####### #####", ".## ####"));
    // Without the hamza the same words may part, and a fixed space holds two words together where no letter shows it.
    EXPECT_THAT(Seen("با اشتراک ویژه فروشگاه بازش کن.", options, kPersian),
                ElementsAre("#### ###### ##", "#######", ".## ####"));
    EXPECT_THAT(Seen("با اشتراک ویژه\u00A0فروشگاه بازش کن.", options, kPersian),
                ElementsAre("###### ##", "####### ####", ".## ####"));
}

TEST(TextLayout, PersianRunsLeftwardsAroundLatinWordsAndNumbers) {
    // Each Latin phrase and number keeps its own order inside while the runs follow one another
    // from the right; the picture comes after its amount, so it stands to the left of it.
    EXPECT_THAT(Seen("برج Mega Gun را 120 <sprite=Token> بخر", Wrapping(0), kPersian),
                ElementsAre("### @ 120 ## Mega Gun ###"));
    EXPECT_THAT(Seen("VIP شو!", Wrapping(0), kPersian), ElementsAre("!## VIP"));
    // With no Persian letter in it, a text reads from left to right even when the other direction
    // is preferred.
    EXPECT_THAT(Seen("3 / 12 +5", Wrapping(0), kPersian), ElementsAre("3 / 12 +5"));
    EXPECT_THAT(Seen("Beat رضا now!", Wrapping(0)), ElementsAre("Beat ### now!"));
}

TEST(TextLayout, AnIsolatedPriceKeepsItsCurrencySignInFrontInAPersianSentence) {
    // Left bare, the sign takes the direction of the sentence and lands behind the number. The
    // isolated form below prevents that.
    EXPECT_THAT(Seen("30 روز با $4.99", Wrapping(0), kPersian), ElementsAre("4.99$ ## ### 30"));
    const std::string isolated = LeftToRightIsolated("$4.99");
    EXPECT_THAT(Seen("30 روز با " + isolated, Wrapping(0), kPersian), ElementsAre("$4.99 ## ### 30"));
    EXPECT_THAT(Seen(isolated + " بخر", Wrapping(0), kPersian), ElementsAre("### $4.99"));
    EXPECT_FALSE(Shape(ParseMarkup(isolated)).lacksGlyphs);
}

TEST(TextLayout, WrappedPersianStartsOnTheFirstLineEvenWhenALatinPhraseIsSplit) {
    // The order is worked out for each line after the break: "برج Mega" fills the first and "Gun
    // بخر" the second, each read from its right end. Ordering the whole text before breaking it
    // would put the wrong words on top.
    EXPECT_THAT(Seen("برج Mega Gun بخر", Wrapping(WidthOf("برج Mega") + 1), kPersian),
                ElementsAre("Mega ###", "### Gun"));
}

TEST(TextLayout, LettersJoinAcrossTagsAndBracketsAreMirrored) {
    const auto glyphs = [](std::string_view text) {
        std::map<size_t, unsigned> ids;
        // Glyphs are kept by the character they came from, not by their place, so texts can be
        // compared whatever order the glyphs stand in.
        for (const ShapedText::Glyph& glyph : Shape(ParseMarkup(text)).glyphs) ids[glyph.character] = glyph.id;
        return ids;
    };
    // The first letter has another form when a letter follows it than when it stands alone.
    EXPECT_NE(glyphs("عمل")[0], glyphs("ع")[0]);
    EXPECT_EQ(glyphs("ع<size=150%>م</size>ل"), glyphs("عمل"));
    // In a run that goes leftwards an opening bracket must be drawn with the shape of the closing
    // one.
    EXPECT_EQ(glyphs("(عمل)")[0], glyphs(")")[0]);
}

TEST(TextLayout, ShrinksRatherThanCutAWordAndAdmitsWhenNothingFits) {
    const ShapedText text = Shape(ParseMarkup("Reinforcements"));
    // At size 20 the word is a third wider than the box, and with 20 also the least size it does
    // not fit; a word is not cut to make it.
    LayoutOptions options = Wrapping(WidthOf("Reinforcements") * 0.75f);
    EXPECT_FALSE(LayOut(text, options).fits);

    options.minSize = 10;
    const TextLayout shrunk = LayOut(text, options);
    EXPECT_TRUE(shrunk.fits);
    EXPECT_EQ(shrunk.lineCount, 1);
    // Three quarters of the width needs three quarters of the size: 20 * 0.75 = 15.
    EXPECT_NEAR(shrunk.size, 15, 0.2f);

    options.box = {{0, 0}, {1, 1}};
    EXPECT_FALSE(LayOut(text, options).fits);
}

TEST(TextLayout, OnlyCharactersThatNoFontHasAreMissing) {
    // Tabs, line breaks, joiners and direction marks draw nothing, so they must not count as
    // missing.
    EXPECT_FALSE(Shape(ParseMarkup("می\u200cروم «۱۲٪» Ωж ★ × → …\t\r\n\u200f\u200b")).lacksGlyphs);
    EXPECT_TRUE(Shape(WithoutMarkup("塔")).lacksGlyphs);
}

}  // namespace
}  // namespace redoubt
