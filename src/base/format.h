#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// Numbers to text and back, the same in every locale. Unlike fmt's, these patterns may come from data.
namespace redoubt {

/// A number or a text, waiting for its place in a pattern.
struct FormatArg {
    template <std::integral T>
    FormatArg(T number) : value(static_cast<std::int64_t>(number)) {}
    FormatArg(float number) : value(number) {}
    FormatArg(double number) : value(number) {}
    FormatArg(bool flag) : value(std::string(flag ? "True" : "False")) {}
    FormatArg(char letter) : value(std::string(1, letter)) {}
    FormatArg(const char* text) : value(std::string(text)) {}
    FormatArg(std::string_view text) : value(std::string(text)) {}
    FormatArg(std::string text) : value(std::move(text)) {}

    bool operator==(const FormatArg&) const = default;

    std::variant<std::int64_t, float, double, std::string> value;
};

/// One value as text. Halves round away from zero, and a text ignores the style.
///
///     ""                the fewest digits that read back exactly    0.1f   -> 0.1
///     "D2", "00"        at least so many digits                     7      -> 07
///     "F2", "0.00"      exactly so many decimals                    1.5    -> 1.50
///     "0.##"            at most so many decimals                    1.5    -> 1.5
///     "N0", "#,0"       thousands apart                             12500  -> 12,500
std::string ToText(const FormatArg& value, std::string_view style = {});

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

/// `Format("Level-{0:000}", 7)`. A place is `{index[,width][:style]}`, where a negative width pads on the right;
/// `{{` and `}}` are braces. A malformed place, or one without an argument, stays in the result as it was written.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatList(pattern, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

// These read a whole text, allowing white space around it and a sign. Out of range or not finite gives nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace redoubt
