#pragma once

#include "base/named_enum.h"

namespace redoubt {

/// The kinds of what turrets shoot.
NAMED_ENUM(BulletType, Simple, Sniper, Cannon, Rocket, Mortar, Tesla, Tar, Flame, Shockwave);

}  // namespace redoubt
