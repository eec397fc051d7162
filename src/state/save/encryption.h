#pragma once

#include <string>
#include <string_view>

namespace redoubt {

/// The pair under which the player's files are encrypted: the settings `save_key` and `save_iv`, unless the data folder
/// has a file "Key" with another pair, itself encrypted under that one.
namespace Key {

struct Info {
    std::string Key;
    std::string IV;
};

/// Settled at the first call, for the rest of the run.
const Info& GetKey();
/// Reads the key file. One that is missing or unusable gives the configured pair.
Info LoadKey();

}  // namespace Key

/// AES-CBC over text. The result is the bare ciphertext, as `openssl enc` writes it when given key and IV.
namespace Encryption {

std::string Encrypt(std::string_view plainText, const Key::Info& pair);
/// Nothing at all decrypts to an empty text. Throws `DataError` for data that cannot be decrypted.
std::string Decrypt(std::string_view cipherText, const Key::Info& pair);

}  // namespace Encryption
}  // namespace redoubt
