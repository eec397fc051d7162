#pragma once

#include "engine/scene/component.h"

namespace redoubt {

/// Leads a run of the conveyor mode.
class ConveyorGamemodeManager : public Component {
public:
    static inline Ref<ConveyorGamemodeManager> Instance;
    /// The paths have been rebuilt.
    static inline Signal<> OnMapGenerated;

    /// The running wave, from 1.
    int conveyorWaveIndex = 0;
    int maxWaves = 0;
};

}  // namespace redoubt
