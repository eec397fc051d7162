#pragma once

#include <optional>
#include <span>
#include <vector>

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

/// A point of a stroke, measured. A band whose points stay put, such as a trail, keeps what it measured of the
/// stretches between them from one frame to the next, and paints its ribs with `DrawRibs`.
struct Rib {
    Vec2 centre;
    float halfWidth;
    Color color;
    /// From the start of the stroke.
    float distance;
    /// To the left of the stretch to the next rib, one unit long.
    Vec2 left{};
    /// Where the two stretches that meet here are joined; none at an end or a sharp bend.
    std::optional<Vec2> mitre;
    /// The stroke runs on through it unchanged: straight on, and with the width and colour that lie on the line from
    /// the rib before to the one after. A dash drawn across it in one piece looks as one cut at it.
    bool isPassedThrough = false;
};

/// Points closer than this to the last rib count as the same one.
constexpr float kShortestStep = 1e-4f;

/// To the left of the way from one point to the other, one unit long.
Vec2 LeftOf(Vec2 from, Vec2 to);
/// Works out the bends of ribs whose `left` is set: where the stretches that meet at each are joined, and whether the
/// stroke runs on through it unchanged. At least two.
void BendRibs(std::span<Rib> ribs, bool closed);

/// Paints the band through ribs that are measured and bent, their distances from 0 at the first.
void DrawRibs(Painter& painter, const Affine& space, std::span<const Rib> ribs, const StrokeStyle& style);

/// A list to measure a stroke in, shared by all strokes to spare allocations. Valid until the next call.
std::vector<Rib>& RibScratch();

}  // namespace redoubt
