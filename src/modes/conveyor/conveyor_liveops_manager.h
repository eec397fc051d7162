#pragma once

#include "engine/scene/component.h"

namespace redoubt {

/// Counts what the running level of a live event asks for.
class ConveyorLiveopsManager : public Component {
public:
    static inline int collectedKills = 0;
    /// Hidden objects found.
    static inline int collectedLeprechaun = 0;

    static void AddLeprechaun(int amount) { collectedLeprechaun += amount; }
};

}  // namespace redoubt
