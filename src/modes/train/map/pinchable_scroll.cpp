/*
 * Zooms a scroll view's content by pinch or wheel while the point under the fingers stays in
 * place. Both gestures end in Zoom, which limits the scale and then shifts the content. The least
 * scale is worked out from the present sizes on each use, so the limits follow a resized window.
 */
#include "modes/train/map/pinchable_scroll.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/input/input.h"
#include "engine/ui/box.h"

namespace redoubt {

REGISTER_COMPONENT(PinchableScroll);

void PinchableScroll::Describe(Fields& fields) {
    ScrollView::Describe(fields);
    FIELDS(_maxZoom);
}

float PinchableScroll::CoveringScale() const {
    const Vec2 ratio = Box::Of(Host()).GetSize() / Box::Of(Content()).GetSize();
    // The larger ratio covers both directions: a view of 1000 by 800 over content of 2000 by 1000
    // gives max(0.5, 0.8) = 0.8.
    return std::max(ratio.x, ratio.y);
}

void PinchableScroll::ResetScale(float zoom) {
    StopMovement();
    Content().SetLocalScale(CoveringScale() * zoom);
    SetContentPosition({});
}

void PinchableScroll::FrameUpdate() {
    if (Content().LocalScale().x < CoveringScale()) ResetScale(1);  // The window has grown.

    const auto fingers = Input::Touches();
    if (fingers.size() != 2) return;
    const Vec2 span = fingers[0].position - fingers[1].position;
    // Takes both fingers' last movement back out of the span. A distance that grew from 100 to 120
    // zooms by 1.2.
    const float before = glm::length(span - fingers[0].delta + fingers[1].delta);
    if (before > 0) Zoom(glm::length(span) / before, fingers[1].position + span / 2.f);
}

void PinchableScroll::OnDrag(const PointerEvent& event) {
    // During a pinch the drag only keeps its grip, so that it goes on smoothly afterwards.
    Input::Touches().size() < 2 ? ScrollView::OnDrag(event) : OnDragBegin(event);
}

bool PinchableScroll::OnWheel(float notches) {
    constexpr float kZoomPerNotch = 1.15f;
    Zoom(std::pow(kZoomPerNotch, notches), Input::PointerPosition());
    return true;
}

void PinchableScroll::Zoom(float factor, Vec2 screenPoint) {
    const float before = Content().LocalScale().x;
    const float scale = std::clamp(before * factor, CoveringScale(), CoveringScale() * _maxZoom);
    const Vec2 held = Box::Of(Content()).ScreenToLocal(screenPoint);
    StopMovement();
    Content().SetLocalScale(scale);
    const Rect limits = Limits();
    // Scaling from 1 to 1.5 carries a point held at 100 outwards by 50, and 100 * (1 - 1.5) = -50
    // brings it back, unless the limits stop the shift.
    SetContentPosition(glm::clamp(ContentPosition() + held * (before - scale), limits.min, limits.max));
    ScaleChanged.Emit();
}

}  // namespace redoubt
