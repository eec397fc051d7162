#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The ciphers and digests of the save file, the level catalogue and the server's wire. All take and give raw bytes;
/// base/encoding.h makes text of them.
namespace redoubt {

/// AES in CBC mode with PKCS7 padding. The key's length chooses AES-128, -192 or -256 and the IV has 16 bytes; other
/// lengths throw `std::invalid_argument`.
std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);

/// Nothing when the length or the padding is wrong. Nothing else is checked, so damaged data may well decrypt to noise.
std::optional<std::string> AesDecrypt(std::string_view encrypted, std::string_view key, std::string_view iv);

std::string Md5(std::string_view bytes);
std::string HmacSha1(std::string_view key, std::string_view message);

/// Compares signatures in a time that does not tell where they differ.
bool SignaturesMatch(std::string_view a, std::string_view b);

/// From the system's generator, whatever the game's seed.
std::string SecureRandomBytes(size_t count);

/// Ed25519: a private key is 32 random bytes, its public key 32 bytes and a signature 64. Whoever holds only the
/// public key can check a signature, but not make one.
constexpr size_t kSigningKeySize = 32;
std::string NewSigningKey();
/// Throws `std::invalid_argument` unless the private key has 32 bytes.
std::string PublicKeyOf(std::string_view privateKey);
std::string SignWith(std::string_view privateKey, std::string_view message);
/// False for a key or a signature of the wrong length as well.
bool SignatureHolds(std::string_view publicKey, std::string_view message, std::string_view signature);

/// A random id that no other player has: 36 characters, hyphenated, in lower case.
std::string NewGuid();

}  // namespace redoubt
