#pragma once

#include "base/signal.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace redoubt {

/// Passes a tap released over its object on to whoever listens; the older lesson wires it to a step.
class OverrideSprite : public Component, public PointerHandler {
public:
    Signal<> clickEvent;

    void OnTap(const PointerEvent&) override { clickEvent.Emit(); }
};

}  // namespace redoubt
