/*
 * Shrinks, pads and saves premultiplied pixels held in memory. The two reductions and the padding
 * leave their source as it is and return a new bitmap, so that they can be chained. The reductions
 * walk the target and gather four source pixels for each of its own, held within the last row and
 * column, while padding copies whole rows.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/render/pixel_rounding.h"

namespace redoubt {

Pixel Pixel::Of(const Color& color) {
    return PixelRounding::Of(color);
}

// Rows lie end to end without gaps, which both the indexing in `At` and the row length given in
// `SavePng` count on.
Bitmap::Bitmap(int width, int height, Pixel fill) : width(width), height(height), pixels(width * height, fill) {}

Bitmap Bitmap::Halved() const {
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        // An odd last row is paired with itself: of 5 rows, target row 2 reads row 4 twice.
        const int top = 2 * y, bottom = std::min(top + 1, height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x, right = std::min(left + 1, width - 1);
            const Pixel four[] = {At(left, top), At(right, top), At(left, bottom), At(right, bottom)};
            const auto mean = [&four](std::uint8_t Pixel::*c) {
                // The sum is an int, so four times 255 fits, and adding 2 rounds to the nearest: 7
                // gives 2, not 1.
                return static_cast<std::uint8_t>((four[0].*c + four[1].*c + four[2].*c + four[3].*c + 2) / 4);
            };
            half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

Bitmap Bitmap::TwoThirds() const {
    // Three pixels become two: the first takes two thirds of the first and a third of the second, the other the
    // rest. Past the edge the last pixel stands in for those missing.
    struct Taps {
        int near;
        int far;
    };
    const auto taps = [](int to, int size) {
        // Targets 0 and 1 start at sources 0 and 1, targets 2 and 3 at 3 and 4, so each pair
        // shares the middle one of its three.
        const int first = to / 2 * 3 + to % 2;
        return Taps{std::min(first, size - 1), std::min(first + 1, size - 1)};
    };
    Bitmap reduced((2 * width + 2) / 3, (2 * height + 2) / 3);
    for (int y = 0; y < reduced.height; ++y) {
        const Taps rows = taps(y, height);
        const bool rowsFlipped = y % 2 != 0;  // The second of a pair takes more of its far pixel.
        for (int x = 0; x < reduced.width; ++x) {
            const Taps columns = taps(x, width);
            const bool columnsFlipped = x % 2 != 0;
            // `top` and `left` name the heavier pixel, not the upper or left one: for y = 1, `top`
            // is source row 2 and `bottom` row 1.
            const int top = rowsFlipped ? rows.far : rows.near, bottom = rowsFlipped ? rows.near : rows.far;
            const int left = columnsFlipped ? columns.far : columns.near;
            const int right = columnsFlipped ? columns.near : columns.far;
            // Weights of 4, 2, 2 and 1 ninths, the most on the pixel that this one covers wholly.
            const Pixel four[] = {At(left, top), At(right, top), At(left, bottom), At(right, bottom)};
            const auto mean = [&four](std::uint8_t Pixel::*c) {
                return static_cast<std::uint8_t>((4 * four[0].*c + 2 * four[1].*c + 2 * four[2].*c + four[3].*c + 4) /
                                                 9);
            };
            reduced.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return reduced;
}

Bitmap Bitmap::Padded(int margin, bool repeatEdge, bool above, bool below) const {
    const int first = above ? -margin : 0, end = height + (below ? margin : 0);
    Bitmap padded(width + 2 * margin, end - first);
    // There is no edge to repeat, and with no rows the clamp below would have its bounds crossed.
    if (pixels.empty()) return padded;
    for (int y = first; y < end; ++y) {
        const int sourceY = std::clamp(y, 0, height - 1);
        // The skipped row stays transparent, as it was constructed.
        if (!repeatEdge && sourceY != y) continue;
        Pixel* const row = &padded.At(0, y - first);
        std::copy_n(&At(0, sourceY), width, row + margin);
        if (!repeatEdge) continue;
        std::fill_n(row, margin, At(0, sourceY));
        std::fill_n(row + margin + width, margin, At(width - 1, sourceY));
    }
    return padded;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // The surface borrows this copy's memory, so the copy must outlive it.
    std::vector<Pixel> opaque = pixels;
    for (Pixel& pixel : opaque) pixel.a = 255;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(opaque.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    // Freed before the throw, so that a failed write does not leak it; null is ignored.
    SDL_FreeSurface(surface);
    if (!saved) throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
}

}  // namespace redoubt
