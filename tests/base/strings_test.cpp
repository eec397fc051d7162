#include "base/strings.h"

#include <gmock/gmock.h>

namespace redoubt {
namespace {

TEST(Strings, SplitKeepsEmptyPiecesAndReplaceNeverRescans) {
    EXPECT_THAT(Split(",a,,b", ','), testing::ElementsAre("", "a", "", "b"));
    EXPECT_EQ(Replace("000 of 000", "000", "1000"), "1000 of 1000");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
}

TEST(Strings, Utf8SurvivesARoundTripAndIsCutBetweenCharacters) {
    const std::string text = "aژ€😀";
    EXPECT_EQ(DecodeUtf8(text), U"aژ€😀");
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
    EXPECT_EQ(FirstCharacters(text, 2), "aژ");
}

TEST(Strings, DamagedUtf8BecomesReplacementCharacters) {
    EXPECT_EQ(DecodeUtf8("\xd8z\xe2"), U"\ufffdz\ufffd");
    EXPECT_EQ(DecodeUtf8("\xc0\xaf"), U"\ufffd\ufffd");
    EXPECT_EQ(DecodeUtf8("\xed\xa0\x80"), U"\ufffd\ufffd\ufffd");
}

}  // namespace
}  // namespace redoubt
