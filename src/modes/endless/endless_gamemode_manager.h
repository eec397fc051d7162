#pragma once

#include "engine/scene/component.h"

namespace redoubt {

/// Leads a run of the endless or the conveyor mode.
class EndlessGamemodeManager : public Component {
public:
    static inline Ref<EndlessGamemodeManager> Instance;

    /// The running wave, from 0.
    int endlessWaveIndex = 0;
};

}  // namespace redoubt
