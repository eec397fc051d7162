#include <gtest/gtest.h>

#include "liveops/skins/saint_patrick_character.h"
#include "liveops/skins/utils_event.h"

namespace redoubt {
namespace {

// Every skin that remote configuration can name has art under its own name, but for the two the art spells apart.
TEST(Skins, EverySkinHasTheArtNameOfItsEnumerator) {
    int named = 0;
    for (const TimedSalePackSkinType skin : ValuesOf<TimedSalePackSkinType>()) {
        if (skin == TimedSalePackSkinType::NoSkin) continue;
        std::string expected = NameOf(skin);
        if (skin == TimedSalePackSkinType::ForthOfJuly) expected = "FourthOfJuly";
        if (skin == TimedSalePackSkinType::VeteranKoreanDay) expected = "VeteranKorean";
        EXPECT_EQ(UtilsEvent::NameOfEvent(skin), expected) << static_cast<int>(skin);
        ++named;
    }
    EXPECT_EQ(named, 42);
    EXPECT_EQ(UtilsEvent::EventNameById.size(), 42u);
}

TEST(Skins, NumbersWithoutArtHaveNoName) {
    for (const int number : {1000, 34, 399, 507, -1}) {
        EXPECT_EQ(UtilsEvent::NameOfEvent(TimedSalePackSkinType{number}), "") << number;
    }
}

// The mascot never repeats its last entrance while it has another one.
TEST(Skins, TheMascotsNextEntranceIsNeverTheLastOneAgain) {
    struct Case {
        int clipCount, lastIndex, draw, expected;
    } const cases[] = {
        {1, -1, 0, 0}, {1, 0, 0, 0},  // a single entrance plays every time
        {3, -1, 2, 2}, {3, 0, 2, 2},  // a draw that differs stands
        {3, 1, 1, 2},                 // a repeat takes the next one
        {3, 2, 2, 0},                 // and the next after the last is the first
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NextAppearClip(c.clipCount, c.lastIndex, c.draw), c.expected)
            << c.clipCount << " " << c.lastIndex << " " << c.draw;
    }
}

}  // namespace
}  // namespace redoubt
