#pragma once

#include <string>

#include "base/data_error.h"
#include "records/level_config.h"

namespace redoubt {

struct LevelsBranch;

/// The level holds more than a board can: the designer is told its limits.
class LevelTooLarge : public DataError {
public:
    using DataError::DataError;
};

/// Where the editor gets its levels from. Names and texts come from outside: all of these throw `DataError` rather than
/// give something that the editor could not show, and `LevelTooLarge` before building a level beyond a board.
namespace LevelSources {

/// The default one for an empty name.
const LevelsBranch& Branch(const std::string& name);
/// As it was last saved, or else as it ships.
LevelConfigSO Load(const std::string& levelName, const std::string& branch);
LevelConfigSO Parse(const std::string& json);

}  // namespace LevelSources

}  // namespace redoubt
