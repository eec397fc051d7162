#pragma once

#include <string>

namespace redoubt {

struct GameState;

/// Brings a record of an older format up to this program's.
void SyncVersions(GameState& state);

/// Format 1 named a cell by its corner, and format 2 names it by its centre: "Cell (3.50, 4.50, 0.00)" becomes
/// "Cell (3.00, 4.00, 0.00)".
std::string FixCellPosition(const std::string& name);

}  // namespace redoubt
