#pragma once

#include "base/named_enum.h"

namespace redoubt {

/// The kind of play that a level was made for.
NAMED_ENUM(GameMode, None, Main, Event, Duel, ConveyorBelt, Endless);

}  // namespace redoubt
