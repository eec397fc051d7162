#pragma once

#include <functional>
#include <string>
#include <vector>

namespace redoubt {

/// Loads every template and data asset, and runs every registered check. Gives one line per fault, naming file and
/// field.
std::vector<std::string> CheckAllData();

/// Hands a top folder of the data, whose files are neither templates nor assets, to a check of its own, which throws
/// `DataError`. Call it from a static initialiser.
bool RegisterDataFolder(std::string folder, std::function<void()> check = {});

}  // namespace redoubt
