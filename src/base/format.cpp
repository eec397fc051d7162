/*
 * Turns numbers into styled text, fills patterns with them and parses numbers back. `FormatList`
 * walks a pattern and hands each place to `Fill`, which picks the argument and calls `ToText`.
 * That writes the number in plain decimal form first, and `Restyle` then rounds, pads and groups
 * those digits as text. A style that cannot be understood leaves the plain form, and a place that
 * cannot be filled is copied as written.
 */
#include "base/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ranges>

#include "base/strings.h"

namespace redoubt {
namespace {

/// Widths and precisions come from translations, which must not be able to ask for gigabytes.
constexpr int kMaxWidth = 99;

// Both notations, letters and digit patterns, end up as this. `prefix` and `suffix` point into the
// style's text, which must outlive them. A `minDigits` of 0 drops a lone zero before the point, so
// "#.#" shows 0.5 as ".5".
struct NumberStyle {
    size_t minDigits = 1;
    size_t minDecimals = 0;
    size_t maxDecimals = 0;
    bool grouped = false;
    std::string_view prefix;
    std::string_view suffix;
};

// Needs a text that is not empty, which `ParseStyle` sees to. Nothing as an answer sends the text
// on to `ParseDigitStyle`.
std::optional<NumberStyle> ParseLetterStyle(std::string_view text) {
    const bool bare = text.size() == 1;
    const std::optional<int> written = ParseInt(text.substr(1));
    if (!bare && (!written || *written < 0 || *written > kMaxWidth)) return std::nullopt;

    // A bare letter has no number: "F" and "N" then get 2 decimals, while "D" falls back to 1
    // digit.
    const size_t decimals = written.value_or(2);
    switch (text.front()) {
        case 'D':
        case 'd': return NumberStyle{.minDigits = static_cast<size_t>(std::max(1, written.value_or(1)))};
        case 'F':
        case 'f': return NumberStyle{.minDecimals = decimals, .maxDecimals = decimals};
        case 'N':
        case 'n': return NumberStyle{.minDecimals = decimals, .maxDecimals = decimals, .grouped = true};
        default: return std::nullopt;
    }
}

// Splits, for example, "#,0.0# kg" into whole "#,0", decimals "0#" and suffix " kg": at least 1
// digit, 1 to 2 decimals, grouped. 1234.5 then becomes "1,234.5 kg".
std::optional<NumberStyle> ParseDigitStyle(std::string_view text) {
    const size_t first = text.find_first_of("0#.");
    const size_t last = text.find_last_of("0#");
    if (last == text.npos) return std::nullopt;

    const std::string_view digits = text.substr(first, last + 1 - first);
    const std::string_view whole = digits.substr(0, digits.find('.'));
    // Without a point, `whole` is all of `digits` and one past its size would make `substr` throw;
    // the minimum gives empty decimals instead.
    const std::string_view decimals = digits.substr(std::min(whole.size() + 1, digits.size()));
    return NumberStyle{.minDigits = static_cast<size_t>(std::ranges::count(whole, '0')),
                       .minDecimals = static_cast<size_t>(std::ranges::count(decimals, '0')),
                       .maxDecimals = decimals.size(),
                       .grouped = Contains(whole, ","),
                       .prefix = text.substr(0, first),
                       .suffix = text.substr(last + 1)};
}

std::optional<NumberStyle> ParseStyle(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const std::optional<NumberStyle> style = ParseLetterStyle(text);
    return style ? style : ParseDigitStyle(text);
}

std::string PlainText(const std::string& text) {
    return text;
}

std::string PlainText(std::int64_t number) {
    return std::to_string(number);
}

std::string PlainText(std::floating_point auto number) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
    // Catches negative zero too, which would otherwise be written "-0".
    if (number == 0) return "0";
    char buffer[400];  // The longest double, written without an exponent.
    return {buffer, std::to_chars(buffer, std::end(buffer), number, std::chars_format::fixed).ptr};
}

// Carries from the right: "199" becomes "200". When all digits were nines the loop runs out, and
// "99" becomes "100", one digit longer.
void AddOneToLastDigit(std::string& digits) {
    for (char& digit : std::views::reverse(digits)) {
        if (++digit <= '9') return;
        digit = '0';
    }
    digits.insert(0, "1");
}

/// Rounds the written digits rather than the binary value, so that 1.005f gives 1.01 as a designer would expect.
std::string Restyle(std::string_view plain, const NumberStyle& style) {
    const bool negative = plain.starts_with('-');
    plain.remove_prefix(negative);
    const size_t point = std::min(plain.find('.'), plain.size());
    std::string decimals(plain.substr(std::min(point + 1, plain.size())));
    // The first dropped digit alone decides. For 1.005 at two decimals it is the 5: "1" and "00"
    // join to "100", become "101" and are cut again into "1" and "01".
    const bool roundsUp = decimals.size() > style.maxDecimals && decimals[style.maxDecimals] >= '5';
    decimals.resize(style.maxDecimals, '0');

    std::string digits = std::string(plain.substr(0, point)) + decimals;
    if (roundsUp) AddOneToLastDigit(digits);
    // Looked at after rounding, so that -0.04 at one decimal gives "0.0" and not "-0.0".
    const bool showsSign = negative && digits.find_first_not_of('0') != digits.npos;

    // Counted from the end, since a carry may have lengthened the digits: 9.99 at one decimal goes
    // from "99" to "100", cut into "10" and "0".
    std::string whole = digits.substr(0, digits.size() - style.maxDecimals);
    decimals = digits.substr(whole.size());
    while (decimals.size() > style.minDecimals && decimals.back() == '0') decimals.pop_back();
    // Cleared so that `minDigits` alone decides whether a zero shows; with "#", zero becomes an
    // empty text.
    if (whole == "0") whole.clear();
    if (whole.size() < style.minDigits) whole.insert(0, style.minDigits - whole.size(), '0');
    if (style.grouped) {
        // From the right, so that earlier commas do not shift later ones: 1234567 gets them at 4
        // and 1. `at` must be signed, as it ends at zero or below.
        for (auto at = std::ssize(whole) - 3; at > 0; at -= 3) whole.insert(at, ",");
    }

    std::string text = showsSign ? "-" : "";
    // The sign goes before the prefix: -5 in the style "$0" is "-$5".
    text.append(style.prefix).append(whole);
    if (!decimals.empty()) text.append(".").append(decimals);
    return text.append(style.suffix);
}

/// `place` is what stands between the braces.
std::optional<std::string> Fill(std::string_view place, std::span<const FormatArg> args) {
    const size_t colon = place.find(':');
    const std::string_view head = place.substr(0, colon);
    // Searched only before the colon, so the comma in `{0:#,0}` belongs to the style and is not
    // taken for a width.
    const size_t comma = head.find(',');
    const std::optional<int> index = ParseInt(head.substr(0, comma));
    const std::optional<int> width = comma == head.npos ? 0 : ParseInt(head.substr(comma + 1));
    if (!index || *index < 0 || *index >= std::ssize(args)) return std::nullopt;
    if (!width || *width < -kMaxWidth || *width > kMaxWidth) return std::nullopt;

    std::string text = ToText(args[*index], colon == place.npos ? "" : place.substr(colon + 1));
    const int padding = std::abs(*width) - static_cast<int>(CharacterCount(text));
    // Width 3 puts two spaces before "7", and -3 puts them after it. Longer text is never cut.
    if (padding > 0) text.insert(*width > 0 ? 0 : text.size(), padding, ' ');
    return text;
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    const std::string trimmed = Trim(text);
    // `from_chars` takes a minus but no plus, so a plus is skipped here. "+-5" keeps its plus and
    // is therefore refused rather than read as -5.
    const bool hasPlus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
    const char* end = trimmed.data() + trimmed.size();
    T number{};
    const auto [stop, error] = std::from_chars(trimmed.data() + hasPlus, end, number);
    // `stop` short of the end refuses "12x", and "1.5" as an integer. The finite check is for
    // "inf" and "nan", which `from_chars` accepts for floating types.
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

std::string ToText(const FormatArg& value, std::string_view style) {
    std::string plain = std::visit([](const auto& held) { return PlainText(held); }, value.value);
    // "NaN" and "Infinity" end in a letter and so skip styling. Texts are ruled out first, as
    // `back()` on an empty one would be undefined.
    const bool hasDigits = !std::holds_alternative<std::string>(value.value) && IsDigit(plain.back());
    const std::optional<NumberStyle> parsed = hasDigits ? ParseStyle(style) : std::nullopt;
    return parsed ? Restyle(plain, *parsed) : plain;
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
    std::string text;
    while (!pattern.empty()) {
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            // Drops one brace of the pair; the code at the end of the loop copies the other, so
            // "{{0}}" gives "{0}".
            pattern.remove_prefix(1);
        } else if (const size_t close = pattern.front() == '{' ? pattern.find('}') : pattern.npos;
                   close != pattern.npos) {
            // If this fails, only the opening brace is copied and reading goes on right behind it,
            // so "{x {0}" with 7 still gives "{x 7". Filled text is not scanned again, so braces
            // inside an argument stay as they are.
            if (const std::optional<std::string> filled = Fill(pattern.substr(1, close - 1), args)) {
                text += *filled;
                pattern.remove_prefix(close + 1);
                continue;
            }
        }
        text += pattern.front();
        pattern.remove_prefix(1);
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

}  // namespace redoubt
