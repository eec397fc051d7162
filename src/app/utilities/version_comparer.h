#pragma once

#include <compare>
#include <string_view>

/// Version texts: decimal integers with dots between them, such as "1" or "2.3.10".
namespace redoubt::VersionComparer {

/// Part by part; "1.2" comes before "1.2.0". If either text is no version the two are unordered, so that `< 0`, `<= 0`
/// and `> 0` are all false.
std::partial_ordering CompareVersions(std::string_view version1, std::string_view version2);

}  // namespace redoubt::VersionComparer
