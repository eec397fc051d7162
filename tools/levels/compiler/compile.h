#pragma once

#include <string>

#include "records/level_config.h"

namespace redoubt::levels {

/// Makes a level of its source, which docs/content.md describes. The same name and source always give the same level.
/// Throws `DataError`.
LevelConfigSO Compile(const std::string& name, const Json& source);

}  // namespace redoubt::levels
