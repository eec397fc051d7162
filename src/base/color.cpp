/*
 * Turns colours into text and back, a byte to a channel. Parse tries the palette's names first,
 * exactly as spelled, then brings each "#" form to eight digits, so that one path reads them all.
 */
#include "base/color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace redoubt {
namespace {

constexpr std::pair<std::string_view, Color> kNamed[] = {
    {"white", Colors::kWhite}, {"black", Colors::kBlack}, {"clear", Colors::kClear}, {"ink", Colors::kInk},
    {"pale", Colors::kPale},   {"gray", Colors::kGray},   {"gold", Colors::kGold},   {"yellow", Colors::kGold},
    {"red", Colors::kRed},     {"green", Colors::kGreen}, {"blue", Colors::kBlue},
};

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    for (const auto& [name, color] : kNamed) {
        if (name == text) return color;
    }
    if (!text.starts_with('#')) return std::nullopt;

    std::string digits(text.substr(1));
    // "#fa0" becomes "ffaa00", and then "ffaa00ff" with the opaque alpha added below.
    if (digits.size() == 3) digits = fmt::format("{0}{0}{1}{1}{2}{2}", digits[0], digits[1], digits[2]);
    if (digits.size() == 6) digits += "ff";
    unsigned value = 0;
    const char* end = digits.data() + digits.size();
    // from_chars stops at the first character that is not a hex digit, so stopping short of the
    // end means bad text.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
    return Rgb(value >> 8).WithAlpha(static_cast<float>(value & 0xff) / 255);
}

std::string Color::Hex() const {
    // Without the clamp, a channel outside 0 to 1 would not fit two digits. 0.5 gives 127.5, which
    // rounds to 128, or "80".
    const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace redoubt
