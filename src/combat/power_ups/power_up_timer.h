#pragma once

#include "engine/scene/component.h"

namespace redoubt {

/// A button of the power-up bar.
class PowerUpTimer : public Component {
public:
    void MakeMeNotice() {}
};

}  // namespace redoubt
