/*
 * Turns bands into strokes: each `Draw` fills the shared scratch list with points whose width and
 * colour come from `Profile`, takes the common settings from `Style`, and hands both to
 * `DrawStroke`. A ring first fills its inside from the same points.
 */
#include "engine/render/line.h"

#include "engine/scene/time.h"

namespace redoubt {
namespace {

constexpr int kRingCorners = 72;

}  // namespace

REGISTER_COMPONENT(Line);
REGISTER_COMPONENT(Ring);

void Band::Describe(Fields& fields) {
    Drawable::Describe(fields);
    FIELDS(_picture, _color, _endColor, _width, _taper, _dash, _gap, _scrollSpeed, _additive);
}

void Band::SetColors(Color start, Color end) {
    _color = start;
    // Without an end colour, `Profile` skips the mixing.
    _endColor = start == end ? std::nullopt : std::optional(end);
}

void Band::SetAlpha(float alpha) {
    _color.a = alpha;
    if (_endColor) _endColor->a = alpha;
}

StrokeStyle Band::Style(const View& view) const {
    // The points already carry the band's colours, so the paint adds only the view's opacity.
    return {.picture = _picture,
            .dash = _dash,
            .gap = _gap,
            .offset = _scroll + static_cast<float>(_scrollSpeed * Time::Now()),
            .paint = {.color = view.Fade(Colors::kWhite), .additive = _additive}};
}

// Each call empties the one list, so a stroke must be drawn before anything asks for it again.
std::vector<StrokePoint>& Band::Scratch() {
    static std::vector<StrokePoint> points;
    points.clear();
    return points;
}

void Line::Describe(Fields& fields) {
    Band::Describe(fields);
    FIELDS(_points, _local, _closed);
}

void Line::Draw(Painter& painter, const View& view) const {
    // A single point would also make the division below 0 / 0.
    if (_points.size() < 2) return;
    std::vector<StrokePoint>& stroke = Scratch();
    const Profile profile(*this);
    for (const Vec2 point : _points) {
        const float along = static_cast<float>(stroke.size()) / static_cast<float>(_points.size() - 1);
        stroke.push_back(profile.At(_local ? Host().Space().Point(point) : point, along));
    }
    StrokeStyle style = Style(view);
    style.closed = _closed;
    DrawStroke(painter, view.toScreen, stroke, style);
}

void Ring::Describe(Fields& fields) {
    Band::Describe(fields);
    FIELDS(_radius, _inside);
}

void Ring::Draw(Painter& painter, const View& view) const {
    std::vector<StrokePoint>& stroke = Scratch();
    const Profile profile(*this);
    for (int i = 0; i < kRingCorners; ++i) {
        const float corner = static_cast<float>(i);
        stroke.push_back(
            profile.At(Host().Space().Point(Direction(360 * corner / kRingCorners) * _radius), corner / kRingCorners));
    }

    const Paint inside{view.Fade(GetColor().WithAlpha(GetAlpha() * _inside))};
    // One quad spans the middle and three rim corners, two steps of 5 degrees, so 36 quads fill
    // the ring; the last takes corners 70, 71 and, wrapped round, 0.
    for (int i = 0; i < kRingCorners; i += 2) {
        const auto rim = [&](int step) { return Painter::Corner{stroke[(i + step) % kRingCorners].position}; };
        painter.DrawQuad(Picture::White(), view.toScreen, {{{Position()}, rim(0), rim(1), rim(2)}}, inside);
    }

    StrokeStyle style = Style(view);
    style.closed = true;
    DrawStroke(painter, view.toScreen, stroke, style);
}

}  // namespace redoubt
