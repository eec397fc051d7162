#pragma once

#include <string>
#include <string_view>

#include "engine/tasks/task.h"

// The level catalogue is JSON that is compressed and then encrypted, on the file host and in the cache alike. All of
// these take and give raw bytes. Bad data throws `DataError`; in a task form it gives nothing instead, since a damaged
// download is no fault of ours.
namespace redoubt {

/// AES-256-CBC under the settings `catalogue_key` and `catalogue_iv`.
namespace AESEncryption {

std::string Encrypt(std::string_view data);
std::string Decrypt(std::string_view encryptedData);
TaskOf<std::string> EncryptAsync(Owner owner, std::string data);
TaskOf<std::optional<std::string>> DecryptAsync(Owner owner, std::string encryptedData);

}  // namespace AESEncryption

/// Data that would unpack to more than `kGunzipLimit` counts as bad.
namespace GZipCompression {

std::string Compress(std::string_view data);
std::string Decompress(std::string_view compressedData);
TaskOf<std::string> CompressAsync(Owner owner, std::string data);
TaskOf<std::optional<std::string>> DecompressAsync(Owner owner, std::string compressedData);

}  // namespace GZipCompression
}  // namespace redoubt
