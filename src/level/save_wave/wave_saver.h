#pragma once

#include "engine/scene/component.h"

namespace redoubt {

/// Stores a match between waves, and brings it back.
class WaveSaver : public Component {
public:
    /// This level was started by a revive.
    static inline bool loadedRevive = false;
};

}  // namespace redoubt
