#include "engine/render/sprite.h"

#include "base/numbers.h"
#include "engine/render/painter.h"
#include "engine/scene/time.h"

namespace redoubt {

REGISTER_COMPONENT(Sprite);

void Sprite::Describe(Fields& fields) {
    Drawable::Describe(fields);
    FIELDS(_picture, _color, _size, _fill, _flipX, _flipY, _greyscale, _solid, _additive, _tiled, _scroll,
           _scrollSpeed);
}

Rect Sprite::LocalBounds() const {
    const Vec2 size = GetSize(), corner = -_picture.Pivot() * size;
    return {corner, corner + size};
}

Vec2 Sprite::ScrollNow() const {
    return _scroll + Vec2(glm::fract(glm::dvec2(_scrollSpeed) * Time::Now()));
}

void Sprite::Draw(Painter& painter, const View& view) const {
    Affine space = view.toScreen * Host().Space();
    if (_flipX) space.xAxis = -space.xAxis;
    if (_flipY) space.yAxis = -space.yAxis;
    const Paint paint{view.Fade(_color), _solid ? Look::Solid : _greyscale ? Look::Greyscale : Look::Normal, _additive};

    const Rect area = LocalBounds();
    const Rect share{{0, 0}, {Clamp01(_fill), 1}};
    const Rect filled{area.min, area.min + area.Size() * share.max};
    if (_tiled) {
        painter.DrawTiled(_picture, space, filled, _picture.Size() / kArtUnitsPerCell, paint, ScrollNow());
    } else if (_size && _picture.IsSliced()) {
        painter.DrawSliced(_picture, space, area, paint, 1 / kArtUnitsPerCell, share);
    } else if (_fill > 0) {
        painter.Draw(_picture, space, filled, paint, share);
    }
}

}  // namespace redoubt
