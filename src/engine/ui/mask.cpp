/*
 * Clips painting between BeginDraw and EndDraw, which must come in pairs, to the box's bounds, and
 * lets touches outside the box through.
 */
#include "engine/ui/mask.h"

#include "engine/render/painter.h"

namespace redoubt {

REGISTER_COMPONENT(Mask);

void Mask::BeginDraw(PaintContext& context) {
    context.painter.PushClip(BoundsIn(context.space, context.area));
}

void Mask::EndDraw(const PaintContext& context) {
    context.painter.PopClip();
}

Touchable Mask::TouchAt(Vec2 point) {
    return GetBox().PlacedArea().Contains(point) ? Touchable::Indifferent : Touchable::LetsThrough;
}

}  // namespace redoubt
