#include "base/format.h"

#include <limits>

#include <gtest/gtest.h>

namespace redoubt {
namespace {

TEST(Format, WritesNumbersInEveryStyle) {
    const struct {
        FormatArg value;
        const char* style;
        const char* text;
    } cases[] = {
        {0.1f, "", "0.1"},
        {1e7f, "", "10000000"},
        {-0.0f, "", "0"},
        {7, "000", "007"},
        {-7, "D2", "-07"},
        {1234, "00", "1234"},
        {2.5f, "0", "3"},
        {1.005f, "F2", "1.01"},
        {99.999, "0.00", "100.00"},
        {-0.001, "F2", "0.00"},
        {1.5, "0.##", "1.5"},
        {2.001, "0.##", "2"},
        {999.5, "N0", "1,000"},
        {0.25, "x0.0", "x0.3"},
        {std::numeric_limits<std::int64_t>::min(), "N0", "-9,223,372,036,854,775,808"},
        {std::numeric_limits<float>::infinity(), "F2", "Infinity"},
        {"7", "000", "7"},
    };
    for (const auto& [value, style, text] : cases) EXPECT_EQ(ToText(value, style), text) << style;
}

TEST(Format, FillsPlacesInAnyOrder) {
    EXPECT_EQ(Format("{1}-{0:000} {1}", 7, "Level"), "Level-007 Level");
    EXPECT_EQ(Format("[{0,4:00}|{1,-3}]", 5, "دو"), "[  05|دو ]");
    EXPECT_EQ(Format("{{{0}}}", 1), "{1}");
}

TEST(Format, LeavesBadPlacesAsWritten) {
    for (const char* pattern : {"{1}", "{-1}", "{}", "{name}", "{0", "}{", "{0,2000000000}", "{99999999999}"}) {
        EXPECT_EQ(Format(pattern, 1), pattern);
    }
}

TEST(Format, ParsesOnlyWholeFiniteNumbers) {
    EXPECT_EQ(ParseInt(" +42 "), 42);
    EXPECT_EQ(ParseInt64("-9007199254740993"), -9007199254740993);
    EXPECT_EQ(ParseFloat("-1.5e2"), -150.0f);
    for (const char* text : {"", "+", "+-1", "1.5", "12a", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"1,5", "nan", "inf", "1e99"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

}  // namespace
}  // namespace redoubt
