#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace redoubt {

/// A colour with straight (not premultiplied) alpha, each channel from 0 to 1. White by default, so that it tints
/// nothing.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// Reads "#rgb", "#rrggbb", "#rrggbbaa", or a name from the game's palette such as "ink", "gold" or "red".
    static std::optional<Color> Parse(std::string_view text);
    /// As "#rrggbbaa".
    std::string Hex() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

/// `Rgb(0xffdc6b)`
constexpr Color Rgb(unsigned hex) {
    const auto channel = [hex](int shift) { return static_cast<float>(hex >> shift & 0xff) / 255; };
    return {channel(16), channel(8), channel(0), 1};
}

constexpr Color Mix(const Color& from, const Color& to, float t) {
    const auto mix = [t](float a, float b) { return a + (b - a) * t; };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

namespace Colors {
constexpr Color kWhite{};
constexpr Color kBlack = Rgb(0x000000);
constexpr Color kClear{1, 1, 1, 0};
constexpr Color kInk = Rgb(0x1e2733);
constexpr Color kPale = Rgb(0xcfdcea);
/// For text of less weight, as a placeholder: light enough to read at 4.5:1 on the darkest panels.
constexpr Color kGray = Rgb(0x97a5b6);
constexpr Color kGold = Rgb(0xffdc6b);
constexpr Color kRed = Rgb(0xff7b6e);
constexpr Color kGreen = Rgb(0x8fe06a);
constexpr Color kBlue = Rgb(0x8fc3ee);
}  // namespace Colors

}  // namespace redoubt
