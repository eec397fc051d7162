#pragma once

#include <filesystem>

namespace redoubt::server {

/// Makes a self-signed certificate for localhost and its key, unless both files are there. The game trusts it through
/// its setting `ca_file`.
void EnsureCertificate(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile);

}  // namespace redoubt::server
