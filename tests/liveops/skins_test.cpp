#include <gtest/gtest.h>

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

}  // namespace
}  // namespace redoubt
