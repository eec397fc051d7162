#pragma once

#include <functional>
#include <string_view>

#include "base/json.h"

namespace redoubt {

/// Hands `take` the JSON of a data-folder file that the game can do without. A missing file is passed over; one that
/// is unreadable or malformed, or that makes `take` throw `DataError`, costs only a warning.
void ReadStoredJson(std::string_view name, const std::function<void(const Json&)>& take);

}  // namespace redoubt
