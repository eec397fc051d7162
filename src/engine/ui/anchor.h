#pragma once

#include "base/fields.h"

namespace redoubt {

/// Where a box hangs in its parent, from (0, 0) at the bottom left to (1, 1). Along an axis on which the two corners
/// differ the box is stretched between them.
///
/// In data: `center`, `left`, `top-right` and so on; `fill`; `top-stretch`, `middle-stretch`, `bottom-stretch` (as wide
/// as the parent); `left-stretch`, `center-stretch`, `right-stretch` (as tall); `[x, y]`; or `[x0, y0, x1, y1]`.
struct Anchor {
    Vec2 min{0.5f, 0.5f};
    Vec2 max{0.5f, 0.5f};

    static Anchor At(Vec2 point) { return {point, point}; }
    static Anchor Fill() { return {{0, 0}, {1, 1}}; }

    bool Stretches(int axis) const { return min[axis] != max[axis]; }
    /// Its own point; halfway along a stretched axis.
    Vec2 Pivot() const { return {Stretches(0) ? 0.5f : min.x, Stretches(1) ? 0.5f : min.y}; }

    void Read(const Json& json, const Reading& reading);
    Json Write() const { return {}; }
};

/// Room along the four edges. In data: one number, `[horizontal, vertical]` or `[left, top, right, bottom]`.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& area) const { return {area.min + Vec2(left, bottom), area.max - Vec2(right, top)}; }

    void Read(const Json& json, const Reading& reading);
    Json Write() const { return {}; }
};

/// The point of a rectangle that lies at a share of its width and height.
inline Vec2 PointIn(const Rect& area, Vec2 share) {
    return area.min + area.Size() * share;
}

/// The upright rectangle that holds `area` once it is mapped by `space`.
Rect BoundsIn(const Affine& space, const Rect& area);

}  // namespace redoubt
