#pragma once

#include "engine/scene/component.h"

namespace redoubt {



/// Takes the snapshots from which a wave can be played again.
class WaveStateManager : public Component {
public:
static void AddObstacle(const std::string& /*name*/) {}
};

}  // namespace redoubt
