/*
 * Does the arithmetic of dragging. TurnDrag and ScaleDrag measure from the pointer position they
 * last acted on, so Begin comes before Follow, and movements too small for a step add up over
 * several frames.
 */
#include "editor/tools/drag_rules.h"

namespace redoubt {
namespace {

/// Up to here a press is a click.
constexpr float kClickDelta = 0.1f;
/// The drag that makes one step.
constexpr float kStepDelta = 0.5f;
constexpr float kDragSensitivity = 10;

float StepAlong(float movement, float step) {
    return movement >= 0 ? step : -step;
}

}  // namespace

Vec2 StepTowards(Vec2 position, Vec2 pointer, float step) {
    // From 2 with a step of 1, a pointer at 3.7 gives 3, and one at 1.9 gives 1, since floor
    // rounds down.
    return step > 0 ? position + step * glm::floor((pointer - position) / step) : pointer;
}

float TurnDrag::Follow(Vec2 pointer, float step) {
    const float movement = pointer.x - _lastDragPos;
    if (std::abs(movement) <= (step > 0 ? kStepDelta : kClickDelta)) return 0;
    Begin(pointer);
    // One call gives at most one step, however far the pointer jumped.
    return step > 0 ? StepAlong(movement, step) : movement * kDragSensitivity;
}

float TurnDrag::Release(Vec2 pointer, float step) const {
    return std::abs(pointer.x - _lastDragPos) <= kClickDelta ? step : 0;
}

Vec2 ScaleDrag::Follow(Vec2 pointer, float step) {
    const Vec2 movement = pointer - _lastDragPos;
    if (step > 0 && glm::length(movement) <= kStepDelta) return {};
    Begin(pointer);
    return step > 0 ? Vec2(StepAlong(movement.x, step), StepAlong(movement.y, step)) : movement * kDragSensitivity;
}

}  // namespace redoubt
