#pragma once

#include "combat/power_ups/power_up_base.h"

namespace redoubt {

class TurretCell;

/// Carries a turret to a free cell. It is placed twice: on the turret, and then on the cell. It must be in slot 0.
class MovePowerUp : public PowerUpBase {
public:
    /// The turret has been picked, and the free cells are marked.
    static inline bool isSecondPhase = false;
    static inline Ref<TurretCell> firstCell;

    /// False if the picked turret has left the board since.
    static bool HoldsTurret();

private:
    void Begin() override;
    void PickUp();
    void SetDown();

    /// Tells the picked turret from one that was built later from the same pooled object.
    static inline int _pickedLife = 0;
};

}  // namespace redoubt
