#pragma once

#include "engine/render/picture.h"
#include "engine/ui/graphic.h"

namespace redoubt {

/// The edge that a partly filled image grows from, or the way it sweeps round from the top.
NAMED_ENUM(FillFrom, Left, Right, Bottom, Top, Clockwise, Anticlockwise);

/// A picture stretched over its box; only between its borders, if it has any. It takes taps unless told otherwise.
/// Without a picture it shows nothing: `white` with a colour gives a plain rectangle.
class Image : public Graphic, public Pictured, public Fillable {
public:
    Image() { SetTakesTaps(true); }

    void Describe(Fields& fields) override;
    std::optional<float> ContentWidth() override { return _picture.Size().x; }
    std::optional<float> ContentHeight(float width) override;
    void Draw(const PaintContext& context) override;

    const Picture& GetPicture() const override { return _picture; }
    void SetPicture(const Picture& picture) override;
    float GetFill() const override { return _fill; }
    void SetFill(float fill) override;

    bool IsGreyscale() const { return _greyscale; }
    void SetGreyscale(bool greyscale) { _greyscale = greyscale; }
    /// Shows only the picture's shape, in the image's colour.
    void SetSolid(bool solid) { _solid = solid; }
    void SetFlipX(bool flip) { _flipX = flip; }
    void SetFlipY(bool flip) { _flipY = flip; }
    /// How large borders and tiles are drawn.
    void SetDetailScale(float scale) { _detailScale = scale; }
    /// Moves the pattern of a tiled image, in tiles.
    void SetScroll(Vec2 scroll) { _scroll = scroll; }

private:
    Picture _picture;
    float _fill = 1;
    FillFrom _fillFrom = FillFrom::Left;
    float _detailScale = 1;
    Vec2 _scroll{};
    bool _tiled = false;
    bool _keepAspect = false;
    bool _greyscale = false;
    bool _solid = false;
    bool _additive = false;
    bool _flipX = false;
    bool _flipY = false;
    /// Flips from left to right as well in a language read from right to left, as an arrow along the text must.
    bool _mirror = false;
};

}  // namespace redoubt
