#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace redoubt {

class Json;
struct Reading;

/// A duration in ticks of 100 ns, the unit in which the player record stores its timers. (They have nothing to do with
/// the ticks of a match.) Amounts often come from outside, so arithmetic stops at the ends of the range: it never
/// wraps.
class TimeSpan {
public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}

    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    constexpr int64_t Ticks() const { return _ticks; }

    /// The parts that a clock face shows: 25 hours are 1 day and 1 hour. All are negative in a negative span.
    constexpr int Days() const { return static_cast<int>(_ticks / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(_ticks / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }

    constexpr double TotalDays() const { return static_cast<double>(_ticks) / kTicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / kTicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / kTicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / kTicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / kTicksPerMillisecond; }

    /// Runs of d, h, m and s give the parts, without sign, padded to the run's length: "dd:hh:mm". A run of H gives the
    /// whole hours, days included, so "HH:mm:ss" is a countdown that may read 25:00:00. A backslash quotes a character.
    std::string ToString(std::string_view pattern = "HH:mm:ss") const;

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const { return TimeSpan() - *this; }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;  // NOLINT(modernize-use-nullptr): a false finding

private:
    int64_t _ticks = 0;
};

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A moment of the calendar, in ticks of 100 ns since the year 1 began, held within the years 1 to 9999. It carries no
/// time zone: it is UTC unless its name says local.
class DateTime {
public:
    static constexpr std::string_view kDefaultPattern = "MM/dd/yyyy HH:mm:ss";

    constexpr DateTime() = default;
    explicit DateTime(int64_t ticks);
    /// Throws `std::out_of_range` when there is no such date or time.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime FromUnixSeconds(int64_t seconds);
    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    /// The Monday 00:00 that starts that ISO week.
    static DateTime FromIsoWeek(int year, int week);
    /// Nothing unless the whole text has exactly the pattern's form and names a real date.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern = kDefaultPattern);

    constexpr int64_t Ticks() const { return _ticks; }
    int64_t UnixSeconds() const;
    int64_t UnixMilliseconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    Weekday DayOfWeek() const;
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::kTicksPerDay); }

    /// Weeks start on Monday and belong to the year of their Thursday, which around New Year is not always `Year`.
    int IsoWeek() const;
    int IsoWeekYear() const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    /// Runs of y, M, d, H, m and s give the parts, padded to the run's length. A backslash quotes a character.
    std::string ToString(std::string_view pattern = kDefaultPattern) const;

    /// As a field it is a text of the default pattern.
    void Read(const Json& json, const Reading& reading);
    Json Write() const;

    DateTime operator+(TimeSpan span) const { return DateTime((TimeSpan(_ticks) + span).Ticks()); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime earlier) const { return TimeSpan(_ticks - earlier._ticks); }
    constexpr auto operator<=>(const DateTime&) const = default;  // NOLINT(modernize-use-nullptr): a false finding

private:
    int64_t _ticks = 0;
};

}  // namespace redoubt
