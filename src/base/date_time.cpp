/*
 * Does the arithmetic, the calendar and the text form of dates and time spans, both held as 64-bit
 * ticks. Adding, subtracting and converting spans goes through Saturated, which stops at the ends
 * of the range instead of overflowing. Civil turns a date's ticks into year, month and day, and
 * FromParts goes the other way, refusing dates that do not exist. Parsing and formatting split
 * their patterns with the same Tokens, so a pattern means the same to both.
 */
#include "base/date_time.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>
#include <span>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "base/json.h"

namespace redoubt {
namespace {

// Counted from 1 January of year 1, which is tick 0.
constexpr int64_t kDaysBeforeUnixEpoch = 719'162;
constexpr int64_t kDaysBeforeYear10000 = 3'652'059;
constexpr int64_t kUnixEpochTicks = kDaysBeforeUnixEpoch * TimeSpan::kTicksPerDay;
constexpr int64_t kLongest = std::numeric_limits<int64_t>::max();

/// The pattern letters of a date, and the values that they stand for, in one order.
constexpr std::string_view kDateLetters = "yMdHms";
using DateParts = std::array<int, kDateLetters.size()>;

/// A long double holds every 64-bit integer exactly.
TimeSpan Saturated(long double ticks) {
    // NaN would pass through the clamp, and casting it to an integer is undefined.
    if (std::isnan(ticks)) return {};
    return TimeSpan(static_cast<int64_t>(std::round(std::clamp<long double>(ticks, -kLongest, kLongest))));
}

TimeSpan Times(long double amount, int64_t unit) {
    return Saturated(amount * unit);
}

std::chrono::year_month_day Civil(DateTime time) {
    // The constructor keeps ticks from being negative, so the division rounds down to the start of
    // the day.
    return std::chrono::sys_days(std::chrono::days(time.Ticks() / TimeSpan::kTicksPerDay - kDaysBeforeUnixEpoch));
}

std::optional<DateTime> FromParts(const DateParts& parts) {
    const auto [year, month, day, hour, minute, second] = parts;
    const auto within = [](int value, int low, int high) { return low <= value && value <= high; };
    const std::chrono::year_month_day date = std::chrono::year(year) / month / day;
    // The ranges are tested besides ok(), because a chrono month or day need not keep a number
    // above 255 as it is. ok() then refuses a day that its month lacks, such as 30 February.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !date.ok() || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59)) {
        return std::nullopt;
    }
    const int64_t days = std::chrono::sys_days(date).time_since_epoch().count();
    return DateTime::FromUnixSeconds(((days * 24 + hour) * 60 + minute) * 60 + second);
}

DateTime MondayOf(DateTime time) {
    // Sunday is 0 and the remainder keeps the minus sign, so this goes back 0 days from a Monday
    // (-7 % 7), 5 from a Saturday (-12 % 7) and 6 from a Sunday.
    return time.Date().AddDays(-(static_cast<int>(time.DayOfWeek()) + 6) % 7);
}

/// A piece of a pattern: `width` digits of the part numbered `part`, or one character that stands for itself.
struct Token {
    std::optional<size_t> part;
    size_t width = 1;
    char literal = 0;
};

std::vector<Token> Tokens(std::string_view pattern, std::string_view letters) {
    std::vector<Token> tokens;
    for (size_t at = 0; at < pattern.size(); at += tokens.back().width) {
        if (const size_t part = letters.find(pattern[at]); part != std::string_view::npos) {
            // A run of one letter is a single token, as wide as the run: "yyyy" is four digits of
            // the year.
            const size_t end = std::min(pattern.find_first_not_of(pattern[at], at), pattern.size());
            tokens.push_back({.part = part, .width = end - at});
            continue;
        }
        // A backslash makes a letter stand for itself: for a span of 3 days, "d\d" gives "3d". At
        // the end of the pattern it stands for itself.
        if (pattern[at] == '\\' && at + 1 < pattern.size()) ++at;
        tokens.push_back({.literal = pattern[at]});
    }
    return tokens;
}

std::string Fill(std::string_view pattern, std::string_view letters, std::span<const int> parts) {
    std::string text;
    for (const Token& token : Tokens(pattern, letters)) {
        // The width is a minimum, so 5 in "dd" gives "05" but 123 stays "123". The sign is
        // dropped, and a negative span reads like a positive one.
        text += token.part ? fmt::format("{:0{}}", std::abs(parts[*token.part]), token.width)
                           : std::string(1, token.literal);
    }
    return text;
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return Times(milliseconds, kTicksPerMillisecond);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return Times(seconds, kTicksPerSecond);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return Times(minutes, kTicksPerMinute);
}

TimeSpan TimeSpan::FromHours(double hours) {
    return Times(hours, kTicksPerHour);
}

TimeSpan TimeSpan::FromDays(double days) {
    return Times(days, kTicksPerDay);
}

std::string TimeSpan::ToString(std::string_view pattern) const {
    // "H" counts the hours of the whole span and "h" only those beyond full days: 1 day and 2
    // hours give 26 and 2.
    return Fill(pattern, "dHhms", std::array{Days(), Days() * 24 + Hours(), Hours(), Minutes(), Seconds()});
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    return Saturated(static_cast<long double>(_ticks) + other._ticks);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    return Saturated(static_cast<long double>(_ticks) - other._ticks);
}

// Ticks outside the range are moved to its nearest end; the last one allowed is the tick before
// year 10000 begins.
DateTime::DateTime(int64_t ticks)
    : _ticks(std::clamp<int64_t>(ticks, 0, kDaysBeforeYear10000 * TimeSpan::kTicksPerDay - 1)) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const std::optional<DateTime> time = FromParts({year, month, day, hour, minute, second});
    if (!time)
        throw std::out_of_range(fmt::format("No date {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    *this = *time;
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    return DateTime(kUnixEpochTicks) + Times(seconds, TimeSpan::kTicksPerSecond);
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    return DateTime(kUnixEpochTicks) + Times(milliseconds, TimeSpan::kTicksPerMillisecond);
}

// Week 10 of 2024 starts from Monday 1 January, the week of 4 January, and adds 63 days, which
// gives 4 March.
DateTime DateTime::FromIsoWeek(int year, int week) {
    return MondayOf(DateTime(year, 1, 4)).AddDays((week - 1.0) * 7);  // 4 January always lies in the first week.
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
    // Parts that the pattern leaves out keep these values: "2024-03" read as "yyyy-MM" is 1 March
    // 2024 at midnight.
    DateParts parts{1, 1, 1, 0, 0, 0};
    for (const Token& token : Tokens(pattern, kDateLetters)) {
        if (text.size() < token.width) return std::nullopt;
        const char* end = text.data() + token.width;
        // A number must fill its whole width with digits. from_chars would accept a minus sign, so
        // that is refused first.
        const bool matches = token.part
                                 ? text[0] != '-' && std::from_chars(text.data(), end, parts[*token.part]).ptr == end
                                 : text[0] == token.literal;
        if (!matches) return std::nullopt;
        text.remove_prefix(token.width);
    }
    // Text left over after the pattern is an error too: "2024-12" does not fit "yyyy-M", which
    // reads only the 1.
    return text.empty() ? FromParts(parts) : std::nullopt;
}

int64_t DateTime::UnixSeconds() const {
    // Both sides are divided before the subtraction, so times before 1970 round down as well: half
    // a second before it gives -1, not 0.
    return _ticks / TimeSpan::kTicksPerSecond - kUnixEpochTicks / TimeSpan::kTicksPerSecond;
}

int64_t DateTime::UnixMilliseconds() const {
    return _ticks / TimeSpan::kTicksPerMillisecond - kUnixEpochTicks / TimeSpan::kTicksPerMillisecond;
}

int DateTime::Year() const {
    return static_cast<int>(Civil(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Civil(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Civil(*this).day()));
}

Weekday DateTime::DayOfWeek() const {
    return static_cast<Weekday>(std::chrono::weekday(Civil(*this)).c_encoding());
}

int DateTime::IsoWeek() const {
    // 1 January 2021 belongs to 2020, whose first week starts on 30 December 2019. That is 368
    // days earlier, and 368 / 7 + 1 is week 53.
    return (*this - FromIsoWeek(IsoWeekYear(), 1)).Days() / 7 + 1;
}

int DateTime::IsoWeekYear() const {
    // A week belongs to the year that its Thursday lies in, which may differ from the date's own
    // year around New Year.
    return MondayOf(*this).AddDays(3).Year();
}

std::string DateTime::ToString(std::string_view pattern) const {
    return Fill(pattern, kDateLetters, DateParts{Year(), Month(), Day(), Hour(), Minute(), Second()});
}

void DateTime::Read(const Json& json, const Reading&) {
    const std::optional<DateTime> time = Parse(json.AsString());
    // A DataError lets ReadingField and ReadingFile add the place on its way out. The old value
    // stays as it was.
    if (!time) throw DataError("expected a date and time as " + std::string(kDefaultPattern));
    *this = *time;
}

Json DateTime::Write() const {
    return ToString();
}

}  // namespace redoubt
