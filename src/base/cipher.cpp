/*
 * Wraps OpenSSL's AES, digests, random bytes and Ed25519 signatures in functions that take views
 * and return strings of raw bytes. In and Out turn these into the pointers that the library wants,
 * and unique_ptr frees its contexts and keys on every way out, exceptions included. Arguments of a
 * wrong length throw std::invalid_argument in the AES and signing calls, while a failed decryption
 * or check is an ordinary result: nothing, or false.
 */
#include "base/cipher.h"

#include <memory>
#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "base/encoding.h"

namespace redoubt {
namespace {

constexpr size_t kBlockSize = 16;

enum class Direction { Decrypt, Encrypt };

// An empty view may hold a null pointer, which some OpenSSL calls take for an argument left out.
// The literal gives them a real address to go with the length 0.
const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

// The library writes straight into the string, which must already have its full size.
unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

const EVP_CIPHER* AesFor(std::string_view key) {
    switch (key.size()) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: throw std::invalid_argument("An AES key has 16, 24 or 32 bytes");
    }
}

std::optional<std::string> RunAes(Direction direction, std::string_view input, std::string_view key,
                                  std::string_view iv) {
    if (iv.size() != kBlockSize) throw std::invalid_argument("An AES initialisation vector has 16 bytes");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one block more than the input is always enough: 20 bytes
    // encrypt to 32, and 16 bytes to 32 as well.
    std::string output(input.size() + kBlockSize, '\0');
    int body = 0;
    int tail = 0;
    // The calls run from left to right and stop at the first failure. The last one needs the body
    // already set, as it writes the final block behind it; when decrypting, it is also the one
    // that finds wrong padding.
    if (!EVP_CipherInit_ex(context.get(), AesFor(key), nullptr, In(key), In(iv), direction == Direction::Encrypt) ||
        !EVP_CipherUpdate(context.get(), Out(output), &body, In(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail)) {
        return std::nullopt;
    }
    // Cuts off the room that was not used, and the padding after a decryption.
    output.resize(body + tail);
    return output;
}

constexpr size_t kSignatureSize = 64;

using HeldKey = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

// The key is null when the library cannot make it, so callers test it before use.
HeldKey PrivateKey(std::string_view bytes) {
    if (bytes.size() != kSigningKeySize) throw std::invalid_argument("An Ed25519 private key has 32 bytes");
    return {EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, In(bytes), bytes.size()), EVP_PKEY_free};
}

}  // namespace

std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    // Encryption has no wrong input to report, so a failure in the library comes out as
    // std::bad_optional_access.
    return RunAes(Direction::Encrypt, plain, key, iv).value();
}

std::optional<std::string> AesDecrypt(std::string_view encrypted, std::string_view key, std::string_view iv) {
    return RunAes(Direction::Decrypt, encrypted, key, iv);
}

std::string Md5(std::string_view bytes) {
    std::string digest(EVP_MD_size(EVP_md5()), '\0');
    if (!EVP_Digest(In(bytes), bytes.size(), Out(digest), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available");
    }
    return digest;
}

std::string HmacSha1(std::string_view key, std::string_view message) {
    std::string digest(EVP_MD_size(EVP_sha1()), '\0');
    if (!HMAC(EVP_sha1(), In(key), static_cast<int>(key.size()), In(message), message.size(), Out(digest), nullptr)) {
        throw std::runtime_error("HMAC-SHA1 is not available");
    }
    return digest;
}

bool SignaturesMatch(std::string_view a, std::string_view b) {
    // The sizes come first, because CRYPTO_memcmp reads a.size() bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(In(a), In(b), a.size()) == 0;
}

std::string SecureRandomBytes(size_t count) {
    std::string bytes(count, '\0');
    // RAND_bytes can fail with -1 as well as 0, so only 1 counts as success. Throwing keeps the
    // string of zeros from passing for random bytes.
    if (RAND_bytes(Out(bytes), static_cast<int>(count)) != 1) throw std::runtime_error("No random bytes are available");
    return bytes;
}

std::string NewSigningKey() {
    // Any 32 bytes make a valid Ed25519 private key, so nothing has to be derived or checked.
    return SecureRandomBytes(kSigningKeySize);
}

std::string PublicKeyOf(std::string_view privateKey) {
    const HeldKey key = PrivateKey(privateKey);
    std::string bytes(kSigningKeySize, '\0');
    // The length goes in as the room available and comes back as the bytes written.
    size_t length = bytes.size();
    if (!key || EVP_PKEY_get_raw_public_key(key.get(), Out(bytes), &length) != 1) {
        throw std::runtime_error("Ed25519 is not available");
    }
    return bytes;
}

std::string SignWith(std::string_view privateKey, std::string_view message) {
    const HeldKey key = PrivateKey(privateKey);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    std::string signature(kSignatureSize, '\0');
    size_t length = signature.size();
    // Ed25519 does its own hashing, so no digest is named here, and the message has to be signed
    // in one call.
    if (!key || !context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(context.get(), Out(signature), &length, In(message), message.size()) != 1) {
        throw std::runtime_error("Ed25519 is not available");
    }
    return signature;
}

bool SignatureHolds(std::string_view publicKey, std::string_view message, std::string_view signature) {
    if (publicKey.size() != kSigningKeySize || signature.size() != kSignatureSize) return false;
    const HeldKey key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, In(publicKey), publicKey.size()),
                      EVP_PKEY_free);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // The verifying calls may return a negative number for an error, which would count as true;
    // only 1 means that the signature holds.
    return key && context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
           EVP_DigestVerify(context.get(), In(signature), signature.size(), In(message), message.size()) == 1;
}

std::string NewGuid() {
    std::string bytes = SecureRandomBytes(16);
    // Keeps the low four bits and sets the high ones to 4: 0xab becomes 0x4b.
    bytes[6] = static_cast<char>((bytes[6] & 0x0f) | 0x40);  // Version 4: random.
    bytes[8] = static_cast<char>((bytes[8] & 0x3f) | 0x80);  // The standard variant.
    std::string text = ToHex(bytes);
    // The positions count the hyphens already put in, so they must go in from left to right. They
    // make groups of 8, 4, 4, 4 and 12 digits.
    for (size_t hyphen : {8, 13, 18, 23}) text.insert(hyphen, 1, '-');
    return text;
}

}  // namespace redoubt
