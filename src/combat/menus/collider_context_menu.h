#pragma once

#include "engine/scene/component.h"

namespace redoubt {



/// Closes the open cell menu when the player presses beside it.
class ColliderContextMenu : public Component {
public:
static inline Ref<ColliderContextMenu> Instance;

void DeactiveCurrentContextMenu() {}
};

}  // namespace redoubt
