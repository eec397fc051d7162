#pragma once

#include <cmath>
#include <optional>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/stroke.h"

namespace redoubt {

/// What lines, rings, trails and bolts have in common: a band that is plain or carries a picture, whole or dashed, and
/// whose width and colour may change from its start to its end.
class Band : public Drawable, public Tintable {
public:
    void Describe(Fields& fields) override;

    /// That of the start. Setting it colours the whole band.
    Color GetColor() const override { return _color; }
    void SetColor(Color color) override { SetColors(color, color); }
    void SetColors(Color start, Color end);
    void SetAlpha(float alpha) override;

    float Width() const { return _width; }
    /// A tapering band keeps its proportions.
    void SetWidth(float width) { _width = width; }
    /// How far the dashes have moved along, on top of their `scrollSpeed`.
    void SetScroll(float distance) { _scroll = distance; }

protected:
    /// The width and colour along the band, `along` running from 0 at its start to 1 at its end. What all points
    /// share is worked out once, as a trail asks at each of its marks in every frame.
    class Profile {
    public:
        explicit Profile(const Band& band)
            : _start(band._color), _width(band._width), _taper(band._taper), _fades(band._endColor.has_value()) {
            if (!_fades) return;
            const Color& end = *band._endColor;
            _change = {end.r - _start.r, end.g - _start.g, end.b - _start.b, end.a - _start.a};
        }

        float WidthAt(float along) const {
            // `std::lerp` would give 1 where the band keeps its width, as most do, at several times the cost.
            return _taper == 1 ? _width : _width * std::lerp(1.f, _taper, along);
        }
        /// As `Mix` gives it.
        Color ColorAt(float along) const {
            if (!_fades) return _start;
            return {_start.r + _change.r * along, _start.g + _change.g * along, _start.b + _change.b * along,
                    _start.a + _change.a * along};
        }
        StrokePoint At(Vec2 position, float along) const { return {position, WidthAt(along), ColorAt(along)}; }

    private:
        Color _start;
        /// From the start to the end.
        Color _change;
        float _width;
        float _taper;
        bool _fades;
    };

    StrokeStyle Style(const View& view) const;
    /// An empty list to build a stroke in, shared by all bands to spare allocations.
    static std::vector<StrokePoint>& Scratch();

private:
    Picture _picture;
    Color _color;
    std::optional<Color> _endColor;
    float _width = 0.06f;
    /// The width at the end, as a share of that at the start.
    float _taper = 1;
    float _dash = 0;
    float _gap = 0;
    float _scroll = 0;
    float _scrollSpeed = 0;
    bool _additive = false;
};

/// A line through points.
///
///     Line: {points: [[0, 0], [3, 0], [3, 2]], width: 0.1, dash: 0.3, gap: 0.2, scrollSpeed: 1}
class Line : public Band {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter, const View& view) const override;

    /// Positions on the board, or in the object's own space if the line is `local`.
    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points) { _points = std::move(points); }
    void SetLocal(bool local) { _local = local; }
    void SetClosed(bool closed) { _closed = closed; }

private:
    std::vector<Vec2> _points;
    bool _local = false;
    bool _closed = false;
};

/// A circle around the object, such as a turret's range. Its outline keeps its width when the object is scaled.
class Ring : public Band {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter, const View& view) const override;

    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

private:
    float _radius = 1;
    /// The opacity of the inside, which has the outline's colour.
    float _inside = 0;
};

}  // namespace redoubt
