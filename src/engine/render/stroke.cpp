#include "engine/render/stroke.h"

#include <algorithm>
#include <optional>

namespace redoubt {
namespace {

/// A bend whose point would reach out further than this many half widths is left open.
constexpr float kMitreLimit = 2;

/// Below this the two stretches that meet at a point run on as one: at a step of a fifth of a cell, the point lies a
/// three-hundredth of a pixel off the straight line at any scale the board is shown at.
constexpr float kStraightness = 1e-6f;
/// Colours and widths that lie this close to the line through their neighbours draw as that line would.
constexpr float kOnTheLine = 0.5f / 255;

/// A line across the stroke.
struct Cut {
    Vec2 centre;
    /// To the left, one unit long where the stroke runs straight.
    Vec2 side;
    float halfWidth;
    Color color;
};

/// `std::lerp` gives the same where the ends are equal, at several times the cost: most bands keep their width.
float HalfWidthBetween(const Rib& from, const Rib& to, float t) {
    return from.halfWidth == to.halfWidth ? from.halfWidth : std::lerp(from.halfWidth, to.halfWidth, t);
}

/// The join of a bend between stretches with these lefts, or none where it is too sharp.
std::optional<Vec2> Mitre(Vec2 leftBefore, Vec2 leftAfter) {
    const float straightness = 1 + glm::dot(leftBefore, leftAfter);
    if (straightness < 2 / (kMitreLimit * kMitreLimit)) return std::nullopt;
    return (leftBefore + leftAfter) / straightness;
}

/// Whether the width and colour of `ribs[i]` lie on the line from the rib before to the one after.
bool IsOnTheLine(std::span<const Rib> ribs, std::size_t i) {
    const Rib &before = ribs[i - 1], &rib = ribs[i], &after = ribs[i + 1];
    const float t = (rib.distance - before.distance) / (after.distance - before.distance);
    const Color line = Mix(before.color, after.color, t);
    const auto near = [](float a, float b) { return std::abs(a - b) <= kOnTheLine; };
    return near(rib.color.r, line.r) && near(rib.color.g, line.g) && near(rib.color.b, line.b) &&
           near(rib.color.a, line.a) &&
           std::abs(rib.halfWidth - HalfWidthBetween(before, after, t)) <= kOnTheLine * rib.halfWidth;
}

/// Only a cut at a bend slants, so that the pictures along a straight stretch are not sheared.
Cut CutAt(const Rib& from, const Rib& to, float distance) {
    const float t = (distance - from.distance) / (to.distance - from.distance);
    const std::optional<Vec2>* mitre = t <= 0 ? &from.mitre : t >= 1 ? &to.mitre : nullptr;
    return {glm::mix(from.centre, to.centre, t), mitre != nullptr && *mitre ? **mitre : from.left,
            HalfWidthBetween(from, to, t), Mix(from.color, to.color, t)};
}

/// Points that coincide count once.
std::span<const Rib> RibsOf(std::span<const StrokePoint> points, bool closed) {
    std::vector<Rib>& ribs = RibScratch();
    for (std::size_t i = 0; i < points.size() + (closed ? 1 : 0); ++i) {
        const StrokePoint& point = points[i % points.size()];
        const float step = ribs.empty() ? 0 : glm::distance(ribs.back().centre, point.position);
        if (!ribs.empty() && !(step >= kShortestStep)) continue;
        if (!ribs.empty()) ribs.back().left = LeftOf(ribs.back().centre, point.position);
        ribs.push_back({point.position, point.width / 2, point.color, ribs.empty() ? 0 : ribs.back().distance + step});
    }
    if (ribs.size() < 2) return {};

    BendRibs(ribs, closed);
    return ribs;
}

struct Pen {
    Painter& painter;
    const Affine& space;
    const StrokeStyle& style;
    /// One pixel, in the units of the stroke.
    float pixel;

    /// `fromU` and `toU` say how far along the picture the cuts are.
    void Join(const Cut& from, const Cut& to, float fromU, float toU) const {
        if (!style.picture) return JoinPlainly(from, to);
        const auto corner = [](const Cut& cut, float sign, float u) {
            return Painter::Corner{cut.centre + cut.side * (sign * cut.halfWidth), {u, 0.5f + sign / 2}, cut.color};
        };
        painter.DrawQuad(style.picture, space,
                         {corner(from, -1, fromU), corner(to, -1, toU), corner(to, 1, toU), corner(from, 1, fromU)},
                         style.paint);
    }

    /// A core, and on each side a band one pixel wide in which it fades out.
    void JoinPlainly(const Cut& from, const Cut& to) const {
        const auto across = [this](const Cut& cut) {
            const Vec2 inner = cut.side * std::max(cut.halfWidth - pixel / 2, 0.f), outer = inner + cut.side * pixel;
            const Color core = cut.color.WithAlpha(cut.color.a * std::min(2 * cut.halfWidth / pixel, 1.f));
            return std::array<Painter::Corner, 4>{{{.position = cut.centre - outer, .color = core.WithAlpha(0)},
                                                   {.position = cut.centre - inner, .color = core},
                                                   {.position = cut.centre + inner, .color = core},
                                                   {.position = cut.centre + outer, .color = core.WithAlpha(0)}}};
        };
        const auto a = across(from), b = across(to);
        for (int i = 0; i < 3; ++i) {
            painter.DrawQuad(Picture::White(), space, {a[i], b[i], b[i + 1], a[i + 1]}, style.paint);
        }
    }
};

}  // namespace

Vec2 LeftOf(Vec2 from, Vec2 to) {
    const Vec2 ahead = glm::normalize(to - from);
    return {-ahead.y, ahead.x};
}

void BendRibs(std::span<Rib> ribs, bool closed) {
    const std::size_t last = ribs.size() - 1;
    for (std::size_t i = 1; i < last; ++i) {
        const Vec2 before = ribs[i - 1].left, after = ribs[i].left;
        ribs[i].mitre = Mitre(before, after);
        ribs[i].isPassedThrough = !closed && 1 - glm::dot(before, after) < kStraightness && IsOnTheLine(ribs, i);
    }
    if (closed) ribs[0].mitre = ribs[last].mitre = Mitre(ribs[last - 1].left, ribs[0].left);
}

std::vector<Rib>& RibScratch() {
    static std::vector<Rib> ribs;
    ribs.clear();
    return ribs;
}

void DrawStroke(Painter& painter, const Affine& space, std::span<const StrokePoint> points, const StrokeStyle& style) {
    if (points.size() < 2) return;
    DrawRibs(painter, space, RibsOf(points, style.closed), style);
}

void DrawRibs(Painter& painter, const Affine& space, std::span<const Rib> ribs, const StrokeStyle& style) {
    const float scale = glm::length(space.xAxis) * painter.PixelsPerUnit();
    if (ribs.size() < 2 || scale <= 0) return;

    const Pen pen{painter, space, style, 1 / scale};
    const float length = ribs.back().distance;
    float period = style.dash + style.gap;
    const bool isDashed = style.dash > 0 && period >= pen.pixel;
    if (isDashed && style.closed) period = length / std::max(std::round(length / period), 1.f);
    const float dash = isDashed ? period * style.dash / (style.dash + style.gap) : length;
    const float offset = isDashed ? std::fmod(style.offset, period) : 0;
    if (!isDashed) period = 2 * length;

    // A piece of a dash that runs on through a point is carried over to the next stretch and drawn as one with the
    // rest: a track's dashes are about as long as the steps between its points, and were mostly cut in two.
    struct Piece {
        float n;
        /// Where it begins and ends, on the stretches from these ribs to the next, cut only once it is drawn.
        const Rib* first;
        float begin;
        float beginU;
        const Rib* last;
        float end;
        float endU;
    };
    std::optional<Piece> carried;
    const auto flush = [&] {
        if (carried) {
            pen.Join(CutAt(carried->first[0], carried->first[1], carried->begin),
                     CutAt(carried->last[0], carried->last[1], carried->end), carried->beginU, carried->endU);
        }
        carried.reset();
    };
    for (std::size_t i = 0; i + 1 < ribs.size(); ++i) {
        const Rib &from = ribs[i], &to = ribs[i + 1];
        for (float n = std::floor((from.distance - offset) / period); offset + n * period < to.distance; ++n) {
            const float start = offset + n * period;
            const float begin = std::max(start, from.distance), end = std::min(start + dash, to.distance);
            if (begin >= end) continue;
            if (carried && carried->n != n) flush();
            if (carried) {
                carried->last = &from;
                carried->end = end;
                carried->endU = (end - start) / dash;
            } else {
                carried = Piece{n, &from, begin, (begin - start) / dash, &from, end, (end - start) / dash};
            }
            if (end == to.distance && end < start + dash && to.isPassedThrough) continue;
            flush();
        }
    }
    flush();
}

}  // namespace redoubt
