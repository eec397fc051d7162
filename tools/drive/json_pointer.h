#pragma once

#include <string_view>

#include "base/json.h"

// JSON pointers, such as "/match/hearts" or "/screens/0". A negative index counts from the end of a list.
namespace redoubt::drive {

/// Null when nothing is there.
const Json* FindAt(const Json& document, std::string_view pointer);

/// Makes the objects on the way that are missing. An index one past the end appends.
void SetAt(Json& document, std::string_view pointer, Json value);

}  // namespace redoubt::drive
