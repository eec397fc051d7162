/*
 * Draws and drags a thumb that fills _share of the box and travels over the rest. A drag only
 * emits the wished position; the thumb moves when Show is called with the new one.
 */
#include "engine/ui/scrollbar.h"

#include "base/numbers.h"

namespace redoubt {

REGISTER_COMPONENT(Scrollbar);

void Scrollbar::Draw(const PaintContext& context) {
    Vec2 from{0, 0}, to{1, 1};
    from[Axis()] = _position * (1 - _share);
    to[Axis()] = from[Axis()] + _share;
    PaintContext thumb = context;
    thumb.area = {PointIn(context.area, from), PointIn(context.area, to)};
    Image::Draw(thumb);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    const Box& box = GetBox();
    const Vec2 moved = box.ScreenToLocal(event.position) - box.ScreenToLocal(event.position - event.delta);
    // In a box 200 long with a share of 0.25 the thumb has 150 to travel, so a pull of 30 adds
    // 0.2. A thumb that fills the box cannot be dragged.
    const float travel = box.GetSize()[Axis()] * (1 - _share);
    if (travel > 0) Dragged.Emit(Clamp01(_position + moved[Axis()] / travel));
}

int Scrollbar::Axis() const {
    const Vec2 size = GetBox().PlacedArea().Size();
    return size.x > size.y ? 0 : 1;
}

void Scrollbar::Show(float position, float share) {
    constexpr float kSmallestThumb = 0.1f;
    _position = Clamp01(position);
    _share = std::clamp(share, kSmallestThumb, 1.0f);
}

}  // namespace redoubt
