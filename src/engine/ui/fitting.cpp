/*
 * Sizes a box by a fixed ratio, or scales an object to its parent's box.
 */
#include "engine/ui/fitting.h"

namespace redoubt {

REGISTER_COMPONENT(Aspect);
REGISTER_COMPONENT(ScaleToFit);

void Aspect::Describe(Fields& fields) {
    FIELDS(_ratio);
}

void ScaleToFit::Describe(Fields& fields) {
    FIELDS(_mode, _margins);
}

void ScaleToFit::OnLaidOut() {
    const Rect own = GetBox().PlacedArea();
    const Box* parent = Box::On(*Host().Parent());
    if (own.IsEmpty() || parent == nullptr) return;
    // An own size of 200 by 100 in a room of 100 by 100 gives 0.5 and 1: `Cover` takes 1, the
    // other modes 0.5.
    const Vec2 ratio = _margins.Shrink(parent->PlacedArea()).Size() / own.Size();
    const float scale = _mode == FitMode::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
    Host().SetLocalScale(_mode == FitMode::Shrink ? std::min(scale, 1.0f) : scale);
}

}  // namespace redoubt
