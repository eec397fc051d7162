#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The desktop's saved-games service: the folder of the setting `cloud_folder`, which the player may share between
/// machines. Without that setting nobody is signed in, nothing is found and every change fails.
namespace redoubt::CloudFolder {

bool IsAvailable();

/// The same on every machine that shares the folder; empty when it is out of reach.
std::string PlayerId();

/// Nothing when there is no such copy. Throws `FileError` when there may be one that cannot be read just now.
std::optional<std::string> Read(std::string_view name);
/// These log a warning and answer false on failure.
bool Write(std::string_view name, std::string_view bytes);
bool Delete(std::string_view name);

}  // namespace redoubt::CloudFolder
