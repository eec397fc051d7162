/*
 * Turns JSON values into the save's compact text, lays JSON out for reading, and gives time spans
 * their text form. Serialize runs a CompactWriter, whose two overrides decide how strings and
 * fractions look. Prettify and Strip parse first, so malformed text throws, while
 * UnescapeUnicodeChars works on the raw characters without parsing. The time span codec checks
 * each part against its limit before adding it up in ticks.
 */
#include "state/json/json_converter.h"

#include <array>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "base/format.h"
#include "base/strings.h"
#include "state/json/json_string_writer.h"

namespace redoubt {
namespace {

constexpr size_t kIndent = 4;
constexpr size_t kEscapeLength = 6;
constexpr size_t kFractionDigits = 7;
/// The significant digits that a float holds, to which the save cuts every fraction.
constexpr int kFloatDigits = 7;

std::string Indented(const Json& json, size_t indent) {
    std::vector<std::string> lines;
    const std::string margin(indent + kIndent, ' ');
    if (json.IsObject()) {
        for (const auto& [key, value] : json.AsObject()) {
            lines.push_back(margin + Json(key).Text() + ": " + Indented(value, margin.size()));
        }
    } else if (json.IsArray()) {
        for (const Json& item : json.AsArray()) lines.push_back(margin + Indented(item, margin.size()));
    }
    // Plain values collect no lines, and neither do empty objects and arrays, so these stay on the
    // current line.
    if (lines.empty()) return json.Text();
    const std::string_view brackets = json.IsObject() ? "{}" : "[]";
    // The empty argument, padded to the width of indent, aligns the closing bracket with the line
    // that opened it.
    return fmt::format("{}\n{}\n{:{}}{}", brackets[0], Join(lines, ",\n"), "", indent, brackets[1]);
}

std::optional<char32_t> LeadingEscape(std::string_view text) {
    if (!text.starts_with("\\u") || text.size() < kEscapeLength) return std::nullopt;
    const char* end = text.data() + kEscapeLength;
    uint32_t unit = 0;
    // from_chars stops at the first character that is no hex digit, so reaching the end proves
    // that all four are.
    return std::from_chars(text.data() + 2, end, unit, 16).ptr == end ? std::optional<char32_t>(unit) : std::nullopt;
}

int64_t PartOfSpan(std::string_view digits, int limit) {
    // The digit test comes first so that a sign within a part is refused.
    const std::optional<int> part = std::ranges::all_of(digits, IsDigit) ? ParseInt(digits) : std::nullopt;
    if (!part || *part >= limit) throw DataError("expected a time span");
    return *part;
}

int64_t SecondsInTicks(std::string_view text) {
    const size_t point = text.find('.');
    const int64_t whole = PartOfSpan(text.substr(0, point), 60) * TimeSpan::kTicksPerSecond;
    if (point == text.npos) return whole;
    // Zeros are added on the right, as .25 means 2500000 ticks and not 25.
    return whole +
           PartOfSpan(fmt::format("{:0<{}}", text.substr(point + 1), kFractionDigits), TimeSpan::kTicksPerSecond);
}

}  // namespace

void Codec<TimeSpan>::Read(TimeSpan& value, const Json& json, const Reading&) {
    // With ten million ticks to the second, this many days come to 8.64e18 ticks, which still fits
    // in 64 bits.
    constexpr int kDayLimit = 10'000'000;
    const bool negative = json.AsString().starts_with('-');
    const std::vector<std::string> parts = Split(json.AsString().substr(negative ? 1 : 0), ':');
    const std::vector<std::string> daysAndHours = Split(parts.front(), '.');
    if (parts.size() < 2 || parts.size() > 3 || daysAndHours.size() > 2) throw DataError("expected a time span");

    // For -1.02:03:04 the sign is already off and the first part is split into 1 and 02; the hours
    // come last with or without days.
    int64_t ticks = PartOfSpan(daysAndHours.back(), 24) * TimeSpan::kTicksPerHour +
                    PartOfSpan(parts[1], 60) * TimeSpan::kTicksPerMinute;
    if (daysAndHours.size() == 2) ticks += PartOfSpan(daysAndHours.front(), kDayLimit) * TimeSpan::kTicksPerDay;
    if (parts.size() == 3) ticks += SecondsInTicks(parts[2]);
    value = TimeSpan(negative ? -ticks : ticks);
}

Json Codec<TimeSpan>::Write(const TimeSpan& value) {
    // The remainder of a negative count is negative, so its sign is dropped here and written once
    // in front.
    return fmt::format("{}{}.{:0{}}", value < TimeSpan() ? "-" : "", value.ToString("d.hh:mm:ss"),
                       std::abs(value.Ticks() % TimeSpan::kTicksPerSecond), kFractionDigits);
}

void JsonConverter::CompactWriter::AppendQuoted(std::string& out, std::string_view text) {
    JsonStringWriter::Write(out, text);
}

void JsonConverter::CompactWriter::AppendFraction(std::string& out, double number) {
    if (!std::isfinite(number)) return JsonWriter::AppendFraction(out, number);
    // The form of printf's "%.7g", as the save has always written it.
    std::array<char, 32> digits;
    char* const first = digits.data();
    // The limit is on significant digits, not decimals: 0.123456789 becomes 0.1234568 and 12345678
    // becomes 1.234568e+07.
    out.append(first,
               std::to_chars(first, first + digits.size(), number, std::chars_format::general, kFloatDigits).ptr);
}

std::string JsonConverter::Serialize(const Json& json) {
    std::string text;
    CompactWriter(text).Document(json);
    return text;
}

std::string JsonConverter::Prettify(std::string_view json) {
    return Indented(Json::Parse(json), 0);
}

std::string JsonConverter::Strip(std::string_view json) {
    return Json::Parse(json).Text();
}

std::string JsonConverter::UnescapeUnicodeChars(std::string_view json) {
    std::string text;
    while (!json.empty()) {
        std::optional<char32_t> character = LeadingEscape(json);
        if (!character) {
            text += json.front();
            json.remove_prefix(1);
            continue;
        }
        json.remove_prefix(kEscapeLength);
        // A character beyond the first 65,536 comes as a pair of escapes.
        const char32_t second = LeadingEscape(json).value_or(0);
        if ((*character & 0xfc00) == 0xd800 && (second & 0xfc00) == 0xdc00) {
            // The escapes d83d and de00 give 0x10000 + (0x3d << 10) + 0x200 = 0x1f600.
            character = 0x10000 + ((*character & 0x3ff) << 10) + (second & 0x3ff);
            json.remove_prefix(kEscapeLength);
        }
        text += EncodeUtf8({&*character, 1});
    }
    return text;
}

}  // namespace redoubt
