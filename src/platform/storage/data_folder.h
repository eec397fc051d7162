#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The player's own folder: the save, the profile, preferences, caches and reports.
namespace redoubt::DataFolder {

/// $XDG_DATA_HOME/redoubt, else ~/.local/share/redoubt.
std::filesystem::path Default();

/// Makes the folder and locks it until `Close` or the end of the process, so that two games never write one save.
/// Throws `StartError` when it cannot be made or another game has it. Removes what writes cut short left behind.
void Open(const std::filesystem::path& folder);
void Close();
/// Whether this game still holds the folder. One removed while the game runs is made again by the next write, and the
/// lock is taken again with it; false when another game took it first. Whatever writes into the folder asks first.
bool IsStillOurs();

const std::filesystem::path& Path();
/// `name` is a plain file name. Leading slashes are dropped; one that would lead out of the folder throws.
std::filesystem::path PathOf(std::string_view name);

bool Has(std::string_view name);
/// Nothing when there is no such file. Throws `FileError` when there is one that cannot be read.
std::optional<std::string> Read(std::string_view name);
/// On failure this leaves the old file whole and answers false. It logs a warning, once for as long as the file
/// fails to be written in the same way.
bool Write(std::string_view name, std::string_view bytes);
void Delete(std::string_view name);

}  // namespace redoubt::DataFolder
