/*
 * Draws a picture in one of four ways: as a sector for a sweeping fill, tiled, sliced or plain.
 * `Draw` first settles the look, the fitted area, the flip and the filled part, and the drawing
 * calls then pick from these.
 */
#include "engine/ui/image.h"

#include "base/numbers.h"
#include "engine/render/painter.h"
#include "engine/text/translations.h"

namespace redoubt {
namespace {

// The smaller ratio wins, so the shape fits whole: 200 by 100 in an area of 100 by 100 becomes 100
// by 50, centred.
Rect Fitted(const Rect& area, Vec2 shape) {
    const Vec2 ratio = area.Size() / shape;
    const Vec2 half = shape * std::min(ratio.x, ratio.y) * 0.5f;
    return {area.Centre() - half, area.Centre() + half};
}

// In shares of the area: `Right` at 0.25 covers x from 0.75 to 1. Sweeping fills get the whole, as
// `DrawSector` cuts them by angle.
Rect FilledPart(FillFrom from, float fill) {
    switch (from) {
        case FillFrom::Left: return {{0, 0}, {fill, 1}};
        case FillFrom::Right: return {{1 - fill, 0}, {1, 1}};
        case FillFrom::Bottom: return {{0, 0}, {1, fill}};
        case FillFrom::Top: return {{0, 1 - fill}, {1, 1}};
        default: return Painter::kWhole;
    }
}

}  // namespace

REGISTER_COMPONENT(Image);

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    FIELDS(_picture, _fill, _fillFrom, _detailScale, _tiled, _keepAspect, _greyscale, _solid, _additive, _flipX, _flipY,
           _mirror);
}

std::optional<float> Image::ContentHeight(float width) {
    const Vec2 size = _picture.Size();
    // Testing for a picture keeps the size of an empty one out of the division.
    return _keepAspect && _picture ? width * size.y / size.x : size.y;
}

void Image::SetPicture(const Picture& picture) {
    const bool resized = picture.Size() != _picture.Size() || static_cast<bool>(picture) != static_cast<bool>(_picture);
    _picture = picture;
    if (resized) ContentHasChanged();
}

void Image::SetFill(float fill) {
    _fill = Clamp01(fill);
}

void Image::Draw(const PaintContext& context) {
    if (!_picture || _fill <= 0 || context.area.IsEmpty()) return;
    const Look look = _solid ? Look::Solid : _greyscale || context.greyscale ? Look::Greyscale : Look::Normal;
    const Paint paint{GetColor() * context.tint, look, _additive};
    const Rect area = _keepAspect ? Fitted(context.area, _picture.Size()) : context.area;
    // Two flips cancel out: with `_flipX` and `_mirror` both set, the picture stands unflipped in
    // a right-to-left language.
    const bool flipX = _flipX != (_mirror && Translations::Current().rightToLeft);
    const Vec2 flip{flipX ? -1 : 1, _flipY ? -1 : 1};
    // The offset is twice the centre on a flipped axis, so x becomes 2c - x and the picture turns
    // over in place.
    const Affine space = context.space * Affine{{flip.x, 0}, {0, flip.y}, area.Centre() * (1.0f - flip)};
    const Rect part = FilledPart(_fillFrom, _fill);
    const Rect shown{PointIn(area, part.min), PointIn(area, part.max)};

    Painter& painter = context.painter;
    if (_fillFrom == FillFrom::Clockwise || _fillFrom == FillFrom::Anticlockwise) {
        painter.DrawSector(_picture, space, area, 90, _fill * (_fillFrom == FillFrom::Clockwise ? -360 : 360), paint);
    } else if (_tiled) {
        painter.DrawTiled(_picture, space, shown, _picture.Size() * _detailScale, paint, _scroll);
    } else if (_picture.IsSliced() && !_keepAspect) {
        painter.DrawSliced(_picture, space, shown, paint, _detailScale);
    } else {
        painter.Draw(_picture, space, shown, paint, part);
    }
}

}  // namespace redoubt
