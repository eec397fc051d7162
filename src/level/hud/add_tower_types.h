#pragma once

#include "base/named_enum.h"

namespace redoubt {

/// How the extra turret of a match is paid for.
NAMED_ENUM(AddTowerTypes, Token, Video, Both);

}  // namespace redoubt
