#pragma once

#include "engine/scene/component.h"

namespace redoubt {



/// An obstacle that cannot be harmed while it is chained.
class BossObstacle : public Component {
public:
static inline std::vector<Ref<BossObstacle>> bossObstacles;
};

}  // namespace redoubt
