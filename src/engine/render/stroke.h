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

/// How a stroke turns where two stretches meet, which only their headings decide.
struct Bend {
    /// Where the two stretches are joined, if `isMitred`: a bend too sharp is left open.
    Vec2 mitre{};
    bool isMitred = false;
    /// They run on as one, straight.
    bool isStraight = false;
};

/// A point of a stroke, measured. A band whose points stay put, such as a trail, keeps what it measured of the
/// stretches between them and of its bends from one frame to the next, and paints its ribs with `DrawRibs`.
struct Rib {
    Vec2 centre;
    float halfWidth;
    Color color;
    /// From the start of the stroke.
    float distance;
    /// To the left of the stretch to the next rib, one unit long.
    Vec2 left{};
    /// None at an end.
    Bend bend;
    /// The bend is known already, and `BendRibs` leaves it.
    bool isBent = false;
    /// The stroke runs on through it unchanged: straight on, and with the width and colour that lie on the line from
    /// the rib before to the one after. A dash drawn across it in one piece looks as one cut at it.
    bool isPassedThrough = false;
};

/// Points closer than this to the last rib count as the same one.
constexpr float kShortestStep = 1e-4f;

/// To the left of the way from one point to the other, one unit long.
Vec2 LeftOf(Vec2 from, Vec2 to);
/// The bend between the stretches that have these lefts.
Bend BendBetween(Vec2 leftBefore, Vec2 leftAfter);
/// Works out the bends of ribs whose `left` is set and that are not `isBent`, and for all whether the stroke runs on
/// through them unchanged. At least two.
void BendRibs(std::span<Rib> ribs, bool closed);

/// Paints the band through ribs that are measured and bent, their distances from 0 at the first.
void DrawRibs(Painter& painter, const Affine& space, std::span<const Rib> ribs, const StrokeStyle& style);

/// Room to measure a stroke of this many ribs in, shared by all strokes to spare allocations, and holding whatever was
/// left there. Valid until the next call.
std::span<Rib> RibScratch(std::size_t count);

}  // namespace redoubt
