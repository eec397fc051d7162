#pragma once

#include "engine/scene/component.h"

namespace redoubt {

/// The duel's power-up that mends a turret.
class RepairPowerUp : public Component {
public:
    static inline Ref<RepairPowerUp> Instance;

    /// It waits for the player to pick the turret.
    bool inUse = false;

    void Done(bool /*used*/) { inUse = false; }
};

}  // namespace redoubt
