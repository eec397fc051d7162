/*
 * Checks calendar dates and time spans: their tick counts, their text forms, ISO weeks and the
 * behaviour at the ends of the range. Expected values are fixed dates, so the results do not
 * depend on the clock.
 */
#include "base/date_time.h"

#include <gmock/gmock.h>

namespace redoubt {
namespace {

TEST(DateTime, CountsTicksAsStoredRecordsDo) {
    // A tick is 100 nanoseconds, counted from the start of year 1.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime().ToString(), "01/01/0001 00:00:00");
    const DateTime leapDay = DateTime::FromUnixSeconds(1'709'210'096);
    EXPECT_EQ(leapDay.ToString("yyyy-MM-dd H:mm:ss"), "2024-02-29 12:34:56");
    EXPECT_EQ(leapDay.DayOfWeek(), Weekday::Thursday);
    EXPECT_EQ(leapDay.Date().AddDays(1), DateTime(2024, 3, 1));
    EXPECT_EQ(leapDay.UnixMilliseconds(), 1'709'210'096'000);
}

TEST(DateTime, ParsesOnlyTheExactForm) {
    EXPECT_EQ(DateTime::Parse("12/31/2020 23:59:59"), DateTime(2020, 12, 31, 23, 59, 59));
    // No field may be shortened, signed or out of range, and even a trailing space is refused.
    for (const char* text : {"", "2020-12-31", "12/31/2020 23:59:59 ", "1/31/2020 23:59:59", "02/30/2020 00:00:00",
                             "12/31/2020 24:00:00", "12/31/2020 -0:00:00"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTime, IsoWeeksCrossNewYear) {
    // An ISO week belongs to the year of its Thursday. This Sunday's week has its Thursday on 31
    // December 2020.
    EXPECT_EQ(DateTime(2021, 1, 3).IsoWeek(), 53);
    EXPECT_EQ(DateTime(2021, 1, 3).IsoWeekYear(), 2020);
    EXPECT_EQ(DateTime(2024, 12, 30).IsoWeek(), 1);
    EXPECT_EQ(DateTime::FromIsoWeek(2025, 1), DateTime(2024, 12, 30));
    EXPECT_EQ(DateTime::FromIsoWeek(2020, 53), DateTime(2020, 12, 28));
}

TEST(DateTime, AbsurdAmountsStopAtTheEndsOfTheCalendar) {
    EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX).AddHours(1e30).ToString(), "12/31/9999 23:59:59");
    EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MIN), DateTime());
}

TEST(TimeSpan, WritesCountdowns) {
    const TimeSpan left = TimeSpan::FromHours(25) + TimeSpan::FromSeconds(125.9);
    // Hours run on past a day, and the 0.9 of a second is cut off, not rounded.
    EXPECT_EQ(left.ToString(), "25:02:05");
    EXPECT_EQ(left.ToString(R"(dd\:hh\:mm)"), "01:01:02");
    EXPECT_EQ(left.ToString(R"(d\d h\h)"), "1d 1h");
}

}  // namespace
}  // namespace redoubt
