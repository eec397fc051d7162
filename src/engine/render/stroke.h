#pragma once

#include <span>

#include "engine/render/painter.h"

namespace redoubt {

struct StrokePoint {
    Vec2 position{};
    float width = 0;
    Color color;
};

struct StrokeStyle {
    /// Laid along the stroke, its left edge first. Without one the stroke is plain, with smooth edges.
    Picture picture;
    /// The length of each dash, or of each repeat of the picture. At 0 a single one spans the whole stroke.
    float dash = 0;
    float gap = 0;
    /// How far the dashes have moved along.
    float offset = 0;
    /// Joins the last point to the first, and stretches the dashes a little so that they come out even.
    bool closed = false;
    Paint paint;
};

/// Paints a band through the points, with mitred bends.
void DrawStroke(Painter& painter, const Affine& space, std::span<const StrokePoint> points, const StrokeStyle& style);

}  // namespace redoubt
