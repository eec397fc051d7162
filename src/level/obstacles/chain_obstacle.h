#pragma once

#include "engine/scene/component.h"

namespace redoubt {



/// An obstacle that holds the bosses in chains.
class ChainObstacle : public Component {
public:
static inline std::vector<Ref<ChainObstacle>> chainObstacles;

std::vector<Ref<Object>> chain;
};

}  // namespace redoubt
