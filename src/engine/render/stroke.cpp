#include "engine/render/stroke.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

#ifdef __SSE2__
/// `Mix` in four lanes, each with the same operations, so that every channel is the same to the bit.
[[gnu::always_inline]] inline __m128 MixLanes(const Color& from, const Color& to, float t) {
    const __m128 start = _mm_loadu_ps(&from.r);
    return _mm_add_ps(start, _mm_mul_ps(_mm_sub_ps(_mm_loadu_ps(&to.r), start), _mm_set1_ps(t)));
}
#endif

[[gnu::always_inline]] inline Color MixColors(const Color& from, const Color& to, float t) {
#ifdef __SSE2__
    Color mixed;
    _mm_storeu_ps(&mixed.r, MixLanes(from, to, t));
    return mixed;
#else
    return Mix(from, to, t);
#endif
}

/// Whether the colour lies on the line from one colour to the other in every channel, at `t` along it.
bool IsOnTheLine(const Color& color, const Color& from, const Color& to, float t) {
#ifdef __SSE2__
    // Each channel's distance from the line, its sign bit cleared, against the limit.
    const __m128 off = _mm_andnot_ps(_mm_set1_ps(-0.f), _mm_sub_ps(_mm_loadu_ps(&color.r), MixLanes(from, to, t)));
    return _mm_movemask_ps(_mm_cmple_ps(off, _mm_set1_ps(kOnTheLine))) == 0b1111;
#else
    const Color line = Mix(from, to, t);
    const auto near = [](float a, float b) { return std::abs(a - b) <= kOnTheLine; };
    return near(color.r, line.r) && near(color.g, line.g) && near(color.b, line.b) && near(color.a, line.a);
#endif
}

/// Whether the width and colour of `ribs[i]` lie on the line from the rib before to the one after.
bool IsOnTheLine(std::span<const Rib> ribs, std::size_t i) {
    const Rib &before = ribs[i - 1], &rib = ribs[i], &after = ribs[i + 1];
    const float t = (rib.distance - before.distance) / (after.distance - before.distance);
    return IsOnTheLine(rib.color, before.color, after.color, t) &&
           std::abs(rib.halfWidth - HalfWidthBetween(before, after, t)) <= kOnTheLine * rib.halfWidth;
}

/// Only a cut at a bend slants, so that the pictures along a straight stretch are not sheared.
[[gnu::always_inline]] inline Cut CutAt(const Rib& from, const Rib& to, float distance) {
    const float t = (distance - from.distance) / (to.distance - from.distance);
    const Bend* bend = t <= 0 ? &from.bend : t >= 1 ? &to.bend : nullptr;
    return {glm::mix(from.centre, to.centre, t), bend != nullptr && bend->isMitred ? bend->mitre : from.left,
            HalfWidthBetween(from, to, t), MixColors(from.color, to.color, t)};
}

/// `std::fmod` to the bit, for a divisor above 0, without the library's long division. Below 2^29 times the divisor,
/// the product of the whole quotient and the divisor and the difference are exact in double precision; the quotient
/// may round up to the next whole number, which leaves the rest below 0 by less than the divisor.
float Remainder(float dividend, float divisor) {
    const double size = std::abs(static_cast<double>(dividend)), whole = size / divisor;
    if (!(whole < 0x1p29)) return std::fmod(dividend, divisor);
    double rest = size - static_cast<double>(static_cast<std::int64_t>(whole)) * divisor;
    if (rest < 0) rest += divisor;
    return std::copysign(static_cast<float>(rest), dividend);
}

/// `std::floor`, without the library's care for numbers that are whole already: those along a stroke lie far below
/// 2^31.
float Floor(float number) {
    if (!(std::abs(number) < 0x1p31f)) return std::floor(number);
    const auto whole = static_cast<float>(static_cast<std::int32_t>(number));
    return whole > number ? whole - 1 : std::copysign(whole, number);
}

/// Points that coincide count once.
std::span<const Rib> RibsOf(std::span<const StrokePoint> points, bool closed) {
    const std::span<Rib> ribs = RibScratch(points.size() + (closed ? 1 : 0));
    std::size_t count = 0;
    for (std::size_t i = 0; i < ribs.size(); ++i) {
        const StrokePoint& point = points[i % points.size()];
        if (count == 0) {
            ribs[count++] = {point.position, point.width / 2, point.color, 0};
            continue;
        }
        Rib& last = ribs[count - 1];
        const float step = glm::distance(last.centre, point.position);
        if (!(step >= kShortestStep)) continue;
        last.left = LeftOf(last.centre, point.position);
        ribs[count++] = {point.position, point.width / 2, point.color, last.distance + step};
    }
    if (count < 2) return {};

    BendRibs(ribs.first(count), closed);
    return ribs.first(count);
}

/// A dash, or a piece of one, from a cut on the stretch from `first` to the next rib to one on that from `last`. A
/// piece that runs on through a rib is carried over to the next stretch and drawn as one with the rest: a track's
/// dashes are about as long as the steps between its points, and were mostly cut in two.
struct Piece {
    float n;
    const Rib* first;
    float begin;
    float beginU;
    const Rib* last;
    float end;
    float endU;
};

struct Pen {
    Painter& painter;
    const Affine& space;
    const StrokeStyle& style;
    /// One pixel, in the units of the stroke.
    float pixel;
    /// For a stroke with a picture, the cuts of the pieces in a row that meet, painted as one strip as the row ends or
    /// fills this room: the first `cuts` of it.
    std::span<Painter::StripCut, 16> strip;
    /// Where the last piece ended, on the stretch from `lastStretch`: where the dashes leave no gap, the next piece
    /// most often begins at the very same distance, and so at the very same cut.
    const Rib* lastStretch = nullptr;
    float lastEnd = -1;
    /// The cut there, for a plain stroke.
    Cut lastCut{};
    std::size_t cuts = 0;

    [[gnu::always_inline]] void Draw(const Piece& piece) {
        const bool continues = piece.first == lastStretch && piece.begin == lastEnd;
        lastStretch = piece.last;
        lastEnd = piece.end;
        if (!style.picture) {
            const Cut begin = continues ? lastCut : CutAt(piece.first[0], piece.first[1], piece.begin);
            lastCut = CutAt(piece.last[0], piece.last[1], piece.end);
            return JoinPlainly(begin, lastCut);
        }
        if (!continues) {
            Finish();
            Place(CutAt(piece.first[0], piece.first[1], piece.begin), strip[0]);
            cuts = 1;
        } else if (cuts == strip.size()) {
            Finish();
            strip[0] = strip[strip.size() - 1];
            cuts = 1;
        }
        strip[cuts - 1].beginU = piece.beginU;
        Place(CutAt(piece.last[0], piece.last[1], piece.end), strip[cuts++]).endU = piece.endU;
    }

    /// For a carried piece that the next stretch does not take on, and for one at the end: seldom, so out of line.
    [[gnu::noinline]] void DrawCarried(const Piece& piece) { Draw(piece); }

    /// Paints the strip so far.
    void Finish() {
        if (cuts > 1) painter.DrawStrip(style.picture, space, strip.first(cuts), style.paint);
    }

    /// The corners on either edge at a cut.
    [[gnu::always_inline]] static Painter::StripCut& Place(const Cut& cut, Painter::StripCut& across) {
        across.left = cut.centre + cut.side * (-1 * cut.halfWidth);
        across.right = cut.centre + cut.side * (1 * cut.halfWidth);
        across.color = cut.color;
        return across;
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

Bend BendBetween(Vec2 leftBefore, Vec2 leftAfter) {
    const float cosine = glm::dot(leftBefore, leftAfter), straightness = 1 + cosine;
    Bend bend{.isStraight = 1 - cosine < kStraightness};
    if (straightness >= 2 / (kMitreLimit * kMitreLimit)) {
        bend.mitre = (leftBefore + leftAfter) / straightness;
        bend.isMitred = true;
    }
    return bend;
}

void BendRibs(std::span<Rib> ribs, bool closed) {
    const std::size_t last = ribs.size() - 1;
    for (std::size_t i = 1; i < last; ++i) {
        Rib& rib = ribs[i];
        if (!rib.isBent) rib.bend = BendBetween(ribs[i - 1].left, rib.left);
        rib.isPassedThrough = !closed && rib.bend.isStraight && IsOnTheLine(ribs, i);
    }
    if (closed) ribs[0].bend = ribs[last].bend = BendBetween(ribs[last - 1].left, ribs[0].left);
}

std::span<Rib> RibScratch(std::size_t count) {
    static std::vector<Rib> ribs;
    if (ribs.size() < count) ribs.resize(count);
    return std::span(ribs).first(count);
}

void DrawStroke(Painter& painter, const Affine& space, std::span<const StrokePoint> points, const StrokeStyle& style) {
    if (points.size() < 2) return;
    DrawRibs(painter, space, RibsOf(points, style.closed), style);
}

void DrawRibs(Painter& painter, const Affine& space, std::span<const Rib> ribs, const StrokeStyle& style) {
    const float scale = glm::length(space.xAxis) * painter.PixelsPerUnit();
    if (ribs.size() < 2 || scale <= 0) return;

    // Shared by all strokes, which are not drawn two at once, as filling it for each would take longer than its use.
    static std::array<Painter::StripCut, 16> strip;
    Pen pen{painter, space, style, 1 / scale, strip};
    const float length = ribs.back().distance;
    float period = style.dash + style.gap;
    const bool isDashed = style.dash > 0 && period >= pen.pixel;
    if (isDashed && style.closed) period = length / std::max(std::round(length / period), 1.f);
    const float dash = isDashed ? period * style.dash / (style.dash + style.gap) : length;
    const float offset = isDashed ? Remainder(style.offset, period) : 0;
    if (!isDashed) period = 2 * length;

    Piece piece{};
    bool isCarried = false;
    for (std::size_t i = 0; i + 1 < ribs.size(); ++i) {
        const Rib &from = ribs[i], &to = ribs[i + 1];
        for (float n = Floor((from.distance - offset) / period);; ++n) {
            const float start = offset + n * period;
            if (!(start < to.distance)) break;
            const float stop = start + dash;
            const float begin = std::max(start, from.distance), end = std::min(stop, to.distance);
            if (begin >= end) continue;
            if (isCarried && piece.n != n) {
                pen.DrawCarried(piece);
                isCarried = false;
            }
            if (!isCarried) piece = {n, &from, begin, (begin - start) / dash};
            piece.last = &from;
            piece.end = end;
            piece.endU = (end - start) / dash;
            isCarried = end == to.distance && end < stop && to.isPassedThrough;
            if (!isCarried) pen.Draw(piece);
        }
    }
    if (isCarried) pen.DrawCarried(piece);
    if (style.picture) pen.Finish();
}

}  // namespace redoubt
