/*
 * Places a picture around its pivot and picks the painter's call for it. `Draw` sends a plain
 * sprite to `PaintWhole`, which keeps its area in the picture's source, shared by its copies; for
 * any other the area is worked out in each call.
 */
#include "engine/render/sprite.h"

#include <cstring>

#include "base/numbers.h"
#include "engine/render/atlas.h"
#include "engine/render/painter.h"
#include "engine/scene/time.h"

namespace redoubt {

REGISTER_COMPONENT(Sprite);

void Sprite::Describe(Fields& fields) {
    Drawable::Describe(fields);
    FIELDS(_picture, _color, _size, _fill, _flipX, _flipY, _greyscale, _solid, _additive, _tiled, _scroll,
           _scrollSpeed);
}

Rect Sprite::BoundsOf(const Picture& picture, Vec2 size) {
    // A pivot of (0.5, 0) and a size of (2, 1) give (-1, 0) to (1, 1).
    const Vec2 corner = -picture.Pivot() * size;
    return {corner, corner + size};
}

namespace {

/// The share of a sprite's picture that shows, from the left, and what that share covers.
struct Filled {
    Rect share;
    Rect area;

    // Only the width shrinks: a fill of 0.25 leaves -1 to -0.5 of a whole from -1 to 1.
    Filled(const Rect& whole, float fill) : share{{0, 0}, {Clamp01(fill), 1}} {
        area = {whole.min, whole.min + whole.Size() * share.max};
    }
};

// The origin stays, so the picture is mirrored about its pivot, not its middle.
void Flip(Affine& space, bool flipX, bool flipY) {
    if (flipX) space.xAxis = -space.xAxis;
    if (flipY) space.yAxis = -space.yAxis;
}

}  // namespace

void Sprite::PaintWhole(Painter& painter, Affine space, const Picture& picture, const Paint& paint, bool flipX,
                        bool flipY) {
    PictureSource* const source = picture.Source();
    if (source == nullptr) return;
    // Compared bit by bit, as the area is worked out anew only for other bounds.
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): the bits are what is meant.
    if (std::memcmp(&source->spriteAreaFrom, &source->bounds, sizeof(Rect)) != 0) {
        source->spriteArea = Filled(BoundsOf(picture, picture.Size() / kArtUnitsPerCell), 1).area;
        source->spriteAreaFrom = source->bounds;
    }
    Flip(space, flipX, flipY);
    painter.Draw(picture, space, source->spriteArea, paint, Painter::kWhole);
}

Paint Sprite::PaintIn(const View& view) const {
    // Solid wins over greyscale if both are set.
    return {view.Fade(_color), _solid ? Look::Solid : _greyscale ? Look::Greyscale : Look::Normal, _additive};
}

Vec2 Sprite::ScrollNow() const {
    // Only the fraction of the double product becomes a float, so the scroll stays precise as game
    // time grows.
    return _scroll + Vec2(glm::fract(glm::dvec2(_scrollSpeed) * Time::Now()));
}

void Sprite::Draw(Painter& painter, const View& view) const {
    const Affine space = view.toScreen * Host().Space();
    if (IsPlain()) return PaintWhole(painter, space, _picture, PaintIn(view), _flipX, _flipY);

    Affine flipped = space;
    Flip(flipped, _flipX, _flipY);
    const Paint paint = PaintIn(view);
    const Rect area = LocalBounds();
    const Filled filled(area, _fill);
    // Tiling goes before slicing, and slicing needs a size that was set.
    if (_tiled) {
        painter.DrawTiled(_picture, flipped, filled.area, _picture.Size() / kArtUnitsPerCell, paint, ScrollNow());
    } else if (_size && _picture.IsSliced()) {
        // Takes the whole area with the share beside it, not the area already cut.
        painter.DrawSliced(_picture, flipped, area, paint, 1 / kArtUnitsPerCell, filled.share);
    } else if (_fill > 0) {
        painter.Draw(_picture, flipped, filled.area, paint, filled.share);
    }
}

}  // namespace redoubt
