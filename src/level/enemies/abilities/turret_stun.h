#pragma once

#include "base/geometry.h"

namespace redoubt {

/// Stuns the turrets strictly inside the circle. Stuns by one enemy, named by its `fixedIndex`, renew each other.
void StunTurrets(Vec2 centre, float radius, int ticks, int fixedIndex);

}  // namespace redoubt
