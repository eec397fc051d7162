/*
 * Greys a control whose own switch is off, and works out whether it can be used.
 */
#include "engine/ui/control.h"

#include "engine/ui/group.h"

namespace redoubt {

void Control::Describe(Fields& fields) {
    FIELDS(_interactable, _greyWhenDisabled);
}

void Control::BeginDraw(PaintContext& context) {
    constexpr Color kDisabledTint{0.85f, 0.85f, 0.85f, 1};
    if (_interactable || !_greyWhenDisabled) return;
    // Children are painted with a copy of this context, so they turn grey too.
    context.greyscale = true;
    context.tint = context.tint * kDisabledTint;
}

bool Control::CanBeUsed() const {
    return IsRunning() && _interactable && Group::AllowsUseOf(Host());
}

}  // namespace redoubt
