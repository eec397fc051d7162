#pragma once

#include "engine/ui/widget.h"

namespace redoubt {

/// Something seen in a box. A derived class overrides `Draw`, where its colour is `GetColor() * context.tint`, and
/// `ContentWidth` and `ContentHeight` if it has a natural size.
class Graphic : public Widget, public Tintable {
public:
    void Describe(Fields& fields) override;
    Touchable TouchAt(Vec2 point) override;

    Color GetColor() const override { return _color; }
    void SetColor(Color color) override { _color = color; }

    /// One that takes taps shields what lies behind it, even while it is clear.
    bool TakesTaps() const { return _takesTaps; }
    void SetTakesTaps(bool takesTaps) { _takesTaps = takesTaps; }

private:
    Color _color;
    bool _takesTaps = false;
};

}  // namespace redoubt
