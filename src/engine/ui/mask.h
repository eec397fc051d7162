#pragma once

#include "engine/ui/widget.h"

namespace redoubt {

/// What lies outside its box is neither seen nor touched. The cut is upright on the screen even if the box is turned.
class Mask : public Widget {
public:
    void BeginDraw(PaintContext& context) override;
    void EndDraw(const PaintContext& context) override;
    Touchable TouchAt(Vec2 point) override;
};

}  // namespace redoubt
