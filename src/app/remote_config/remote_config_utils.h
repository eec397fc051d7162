#pragma once

#include <string>
#include <string_view>

/// The suffixes that experiments put on product ids and level names: a branch, "_b" to "_z", and a discount, "_d" with
/// two digits. In "pack_d20_c" the branch comes last, so it has to be removed first.
namespace redoubt::RemoteConfigUtils {

bool HasBranch(std::string_view value);
/// With its underscore; empty if there is none.
std::string GetBranch(std::string_view value);
std::string RemoveBranch(std::string_view value);

bool HasDiscount(std::string_view value);
std::string GetDiscount(std::string_view value);
std::string RemoveDiscount(std::string_view value);

}  // namespace redoubt::RemoteConfigUtils
