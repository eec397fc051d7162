#pragma once

#include "records/level_config.h"

namespace redoubt::levels {

/// Throws `DataError` for the first thing that would keep the level from being played to its end. Levels that are kept
/// as JSON are held to the same rules as those that are compiled.
void Check(const LevelConfigSO& level);

}  // namespace redoubt::levels
