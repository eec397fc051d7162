#pragma once

#include <optional>

#include "engine/render/drawable.h"
#include "engine/render/picture.h"

namespace redoubt {

struct Paint;

/// A picture on the board, with its pivot at the object's position.
///
///     Sprite: {picture: battle/turrets/pad_1, layer: Turret}
class Sprite : public Drawable, public Tintable, public Pictured, public Fillable, public Sizable {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter, const View& view) const override;

    const Picture& GetPicture() const override { return _picture; }
    void SetPicture(const Picture& picture) override {
        // A clip sets its picture in every frame, and the same one in most: copying it counts its users twice over.
        if (_picture != picture) _picture = picture;
    }
    Color GetColor() const override { return _color; }
    void SetColor(Color color) override { _color = color; }

    /// In cells; the picture's own size until one is set. A sliced picture keeps its borders, a tiled one repeats.
    Vec2 GetSize() const override { return _size ? *_size : _picture.Size() / kArtUnitsPerCell; }
    void SetSize(Vec2 size) override { _size = size; }
    /// The share that shows, from the left.
    float GetFill() const override { return _fill; }
    void SetFill(float fill) override { _fill = fill; }
    /// What it covers in its object's space, before any flip.
    Rect LocalBounds() const { return BoundsOf(_picture, GetSize()); }
    /// What a picture of that size covers around its pivot.
    static Rect BoundsOf(const Picture& picture, Vec2 size);
    /// True if it shows the whole of its picture at the picture's own size, not tiled: all that `PaintWhole` paints.
    bool IsPlain() const { return !_size && _fill == 1 && !_tiled; }
    /// Paints the whole of a picture at its own size as a plain sprite does, in a space that maps its object's to the
    /// screen: for one that paints sprites in their place.
    static void PaintWhole(Painter& painter, Affine space, const Picture& picture, const Paint& paint, bool flipX,
                           bool flipY);
    /// Its colour as the view fades it, and its look.
    Paint PaintIn(const View& view) const;

    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    void SetGreyscale(bool greyscale) { _greyscale = greyscale; }
    /// Shows only the picture's shape, in the sprite's colour.
    void SetSolid(bool solid) { _solid = solid; }
    void SetAdditive(bool additive) { _additive = additive; }

    void SetTiled(bool tiled) { _tiled = tiled; }
    /// How far the tiles have moved, in tiles.
    void SetScroll(Vec2 scroll) { _scroll = scroll; }

private:
    Vec2 ScrollNow() const;

    Picture _picture;
    Color _color;
    std::optional<Vec2> _size;
    float _fill = 1;
    bool _flipX = false;
    bool _flipY = false;
    bool _greyscale = false;
    bool _solid = false;
    bool _additive = false;
    bool _tiled = false;
    Vec2 _scroll{};
    /// In tiles a second of game time.
    Vec2 _scrollSpeed{};
};

}  // namespace redoubt
