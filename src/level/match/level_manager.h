#pragma once

#include "engine/scene/component.h"

namespace redoubt {

/// The rules of the running match.
class LevelManager : public Component {
public:
    /// Once, when a level starts: whatever keeps state for one level resets itself here.
    static inline Signal<> OnLevelStarted;
};

}  // namespace redoubt
