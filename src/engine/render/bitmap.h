#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "base/color.h"

namespace redoubt {

/// A colour already multiplied by its alpha. Such colours are filtered without dark fringes, and one with no alpha
/// adds its light to what lies behind, so that glows need no draw call of their own.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel Of(const Color& color);
    /// White that covers this much of what lies behind: a pixel of a glyph.
    static constexpr Pixel Coverage(std::uint8_t alpha) { return {alpha, alpha, alpha, alpha}; }
    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, row by row from the top. A new one is transparent.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * width + x]; }

    /// Half as wide and high, rounded up.
    Bitmap Halved() const;
    /// Two thirds as wide and high, rounded up: each pixel the mean of the one and a half that it covers each way.
    Bitmap TwoThirds() const;
    /// Larger by `margin` on every side, which repeats the nearest pixel or else is transparent. A band of rows from
    /// a larger bitmap has the margin above or below it only where that bitmap has it.
    Bitmap Padded(int margin, bool repeatEdge, bool above = true, bool below = true) const;

    /// Alpha is dropped: this is for screenshots. Throws if the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

}  // namespace redoubt
