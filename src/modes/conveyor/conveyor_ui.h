#pragma once

#include "engine/scene/component.h"

namespace redoubt {

/// The belt of cards at the left edge of a conveyor level.
class ConveyorUI : public Component {
public:
    bool IsInitted = false;

    /// Starts the belt.
    void Init() { IsInitted = true; }
    void ShowResetButton(bool /*shown*/) {}
};

}  // namespace redoubt
