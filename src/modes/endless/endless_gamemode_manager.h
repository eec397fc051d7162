#pragma once

#include "engine/scene/component.h"

namespace redoubt {

/// Leads a run of the endless or the conveyor mode.
class EndlessGamemodeManager : public Component {
public:
    static inline Ref<EndlessGamemodeManager> Instance;
    /// The paths have been rebuilt.
    static inline Signal<> OnMapGenerated;

    /// The running wave, from 0.
    int endlessWaveIndex = 0;
    int currentTurrets = 0;
    int maxTurrets = 50;

    void ChangeTurretCount(int change) { currentTurrets += change; }
    /// Draws the eye to the turret counter.
    void WarningText() {}
};

}  // namespace redoubt
