#pragma once

#include <filesystem>

namespace redoubt::drive {

/// Makes `shot` write into this folder, or take no picture at all if the path is empty.
void SendShotsTo(const std::filesystem::path& folder);

}  // namespace redoubt::drive
