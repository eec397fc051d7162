#pragma once

#include "base/geometry.h"

// What a component takes on to hear from the pointer. An event goes to the object under the pointer, in the interface
// or with a collider on the board, or else to the nearest object above it with a running handler of that kind.
namespace redoubt {

/// In screen units.
struct PointerEvent {
    Vec2 position{};
    Vec2 pressPosition{};
    /// Since the last frame.
    Vec2 delta{};
};

class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// The press is over: it was released anywhere, or became another object's drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, if the release was on the same object and no drag began.
    virtual void OnTap(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

class DragHandler {
public:
    /// Asked when a press has moved far enough. A drag that is refused is offered to the objects above.
    virtual bool TakesDrag(Vec2 /*movement*/) { return true; }
    virtual void OnDragBegin(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}
    /// False passes the turn of the wheel on to the objects above.
    virtual bool OnWheel(float /*notches*/) { return false; }

protected:
    ~DragHandler() = default;
};

}  // namespace redoubt
