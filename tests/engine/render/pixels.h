#pragma once

#include <gmock/gmock.h>

#include "engine/render/bitmap.h"

namespace redoubt {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kBlack{0, 0, 0, 255};

/// Counted from the bottom left, as screen units are.
inline Pixel At(const Bitmap& shot, int x, int y) {
    return shot.At(x, shot.height - 1 - y);
}

/// The same colour but for rounding, whatever the alpha.
MATCHER_P(Is, expected, "") {
    constexpr int kTolerance = 3;
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b)}) <=
           kTolerance;
}

}  // namespace redoubt
