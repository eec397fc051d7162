/*
 * Checks how markup is parsed into characters that carry their own scale, rise and colour, and
 * which leftovers count as raw markup that a player would notice.
 */
#include "engine/text/markup.h"

#include <gtest/gtest.h>

namespace redoubt {
namespace {

TEST(Markup, TagsNestStayOpenAndCloseInAnyOrder) {
    const MarkedText text = ParseMarkup(
        "</size><size=50%>a<voffset=-0.2em><size=200%><sprite=\"Big Coin\" index=0></voffset></size>"
        "<color=#FFFF01>b<sprite name=Token>");
    EXPECT_EQ(ReadableText(text), "a[Big Coin]b[Token]");
    // Sizes replace one another and do not multiply: 200% inside 50% gives 2, not 1. Closing it
    // brings back the 50% for the b, and the stray closing tag at the start vanishes.
    EXPECT_EQ(text[1].scale, 2);
    EXPECT_EQ(text[1].rise, -0.2f);
    EXPECT_EQ(text[2].scale, 0.5f);
    EXPECT_EQ(text[2].rise, 0);
    EXPECT_EQ(text[3].color, Rgb(0xffff01));
    EXPECT_FALSE(ShowsRawMarkup(text));
}

TEST(Markup, WhatIsNoTagIsShownAndNoticed) {
    for (const char* broken : {"<size=big>a", "<b>a</b>", "a<color=red", "Wave {0}"}) {
        EXPECT_EQ(ReadableText(ParseMarkup(broken)), broken);
        EXPECT_TRUE(ShowsRawMarkup(ParseMarkup(broken))) << broken;
    }
    const MarkedText comparison = ParseMarkup("1 < <color=red>2</color> > 0");
    // A lone < or > is plain text and raises no notice.
    EXPECT_EQ(ReadableText(comparison), "1 < 2 > 0");
    EXPECT_FALSE(ShowsRawMarkup(comparison));
}

TEST(Markup, AnEscapedNameOpensNoTag) {
    const MarkedText text = ParseMarkup(EscapeMarkup("<size=900%>Eve") + " wins");
    EXPECT_EQ(text.back().scale, 1);
    EXPECT_FALSE(ShowsRawMarkup(text));
}

}  // namespace
}  // namespace redoubt
