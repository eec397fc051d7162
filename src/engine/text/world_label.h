#pragma once

#include "engine/render/drawable.h"
#include "engine/text/lettering.h"

namespace redoubt {

/// A text on the board, sorted among the sprites and centred on its object. Like a drawing it is measured in art
/// units, 64 to a cell. `Lettering` has its fields and its `SetText` and `SetKey`.
///
///     WorldLabel: {size: 22, color: gold, outline: true, box: [96, 32], order: 5}
class WorldLabel : public Drawable, public Tintable, public Lettering {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter, const View& view) const override;

    Color GetColor() const override { return _color; }
    void SetColor(Color color) override { _color = color; }

private:
    Rect TextBox() const override { return {-_box / 2.0f, _box / 2.0f}; }

    Color _color;
    Vec2 _box{256, 64};
};

}  // namespace redoubt
