#pragma once

#include <span>

#include "base/geometry.h"

namespace redoubt {

/// All points within `radius` of an outline, which need not be convex. An outline of one point makes a circle.
struct Shape {
    std::span<const Vec2> outline;
    float radius = 0;

    Rect Bounds() const;
    /// Touching counts.
    bool Overlaps(const Shape& other) const;
};

}  // namespace redoubt
