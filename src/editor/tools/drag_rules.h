#pragma once

#include "base/geometry.h"

namespace redoubt {

// How a drag becomes a move, a turn or a change of size. Distances are in cells.

/// Whole steps from where the thing stands, so that the pointer ends up in the step above and right of it. A step of 0
/// follows the pointer exactly.
Vec2 StepTowards(Vec2 position, Vec2 pointer, float step);

/// Turning by dragging sideways. With a `step` it turns in whole steps, and a click is one of them.
class TurnDrag {
public:
    void Begin(Vec2 pointer) { _lastDragPos = pointer.x; }
    /// Both give the degrees to turn by now.
    float Follow(Vec2 pointer, float step);
    float Release(Vec2 pointer, float step) const;

private:
    float _lastDragPos = 0;
};

/// Growing by dragging up and right. With a `step` each side changes in whole steps.
class ScaleDrag {
public:
    void Begin(Vec2 pointer) { _lastDragPos = pointer; }
    /// What to grow by now.
    Vec2 Follow(Vec2 pointer, float step);

private:
    Vec2 _lastDragPos{};
};

}  // namespace redoubt
