#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Encrypted text files in the data folder: the save and the profile.
namespace redoubt::SavingSystem {

constexpr std::string_view kProfileFile = "UserProfileData";

std::filesystem::path CreatePath(std::string_view fileName);

/// False if it could not be written; the earlier file is then still whole.
bool Save(std::string_view fileName, std::string_view data);
/// Empty when there is no such file. Throws `FileError` or `DataError` when there is one that cannot be read.
std::string Load(std::string_view fileName);

/// Renames a file that cannot be read to NAME.damaged-N, where it can still be rescued. False if it could not be moved.
bool KeepAside(std::string_view fileName);
/// The file, and its copies that were kept aside.
void Delete(std::string_view fileName);

}  // namespace redoubt::SavingSystem
