#pragma once

#include <string>

#include "level/data/level_config.h"

namespace redoubt {

struct LevelsBranch;

/// Where the editor gets its levels from. Names and texts come from outside: all of these throw `DataError` rather than
/// give something that the editor could not show.
namespace LevelSources {

/// The default one for an empty name.
const LevelsBranch& Branch(const std::string& name);
/// As it was last saved, or else as it ships.
LevelConfigSO Load(const std::string& levelName, const std::string& branch);
LevelConfigSO Parse(const std::string& json);

}  // namespace LevelSources

}  // namespace redoubt
