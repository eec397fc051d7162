#pragma once

#include <optional>
#include <string>

#include "records/level_config.h"

namespace redoubt {

struct LevelsBranch;

/// The levels that the editor has saved. They lie in the player's data folder, laid out as in data/, and stand in for
/// the shipped ones of the same name.
namespace EditedLevels {

/// Nothing if there is none, or if it cannot be read, which is logged.
std::optional<LevelConfigSO> Find(const LevelsBranch& branch, const std::string& name);
/// On failure this logs a warning, leaves the old file whole and answers false.
bool Store(const LevelsBranch& branch, const std::string& name, const LevelConfigSO& level);

}  // namespace EditedLevels

}  // namespace redoubt
