#pragma once

#include <string>

#include "base/named_enum.h"

namespace redoubt {

/// An extra power as rewards and the store name it.
NAMED_ENUM(PowerUpType, None, Hammer, FreezePath, FireWall, ChangeTower, Hero, SuperTower);

/// The name of the power's asset, which is also its key in the player's stock. "null" for an unknown kind.
std::string GetPowerUpName(PowerUpType type);

}  // namespace redoubt
