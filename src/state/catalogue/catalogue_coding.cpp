/*
 * Wraps AES and gzip for the catalogue, in plain and task forms. Decoding starts in both forms
 * from a call that gives nothing on bad data: the plain form turns that into a `DataError`, the
 * task form hands it on. A stored catalogue has to be decrypted before it is decompressed.
 */
#include "state/catalogue/catalogue_coding.h"

#include "base/cipher.h"
#include "base/data_error.h"
#include "base/gzip.h"
#include "platform/settings.h"

namespace redoubt {
namespace {

constexpr std::string_view kKeySetting = "catalogue_key";
constexpr std::string_view kIvSetting = "catalogue_iv";

// The key and the IV are looked up on every call; none is kept here.
std::optional<std::string> TryDecrypt(std::string_view encrypted) {
    return AesDecrypt(encrypted, Settings::Bytes(kKeySetting), Settings::Bytes(kIvSetting));
}

std::string Required(std::optional<std::string> bytes, const char* problem) {
    if (!bytes) throw DataError(problem);
    return *std::move(bytes);
}

}  // namespace

std::string AESEncryption::Encrypt(std::string_view data) {
    return AesEncrypt(data, Settings::Bytes(kKeySetting), Settings::Bytes(kIvSetting));
}

std::string AESEncryption::Decrypt(std::string_view encryptedData) {
    return Required(TryDecrypt(encryptedData), "the data is damaged, or encrypted under another key");
}

// The task forms take their strings by value, so the coroutine owns the data even if the caller's
// string is gone before it runs.
TaskOf<std::string> AESEncryption::EncryptAsync(Owner, std::string data) {
    co_return Encrypt(data);
}

TaskOf<std::optional<std::string>> AESEncryption::DecryptAsync(Owner, std::string encryptedData) {
    co_return TryDecrypt(encryptedData);
}

std::string GZipCompression::Compress(std::string_view data) {
    return Gzip(data);
}

std::string GZipCompression::Decompress(std::string_view compressedData) {
    return Required(Gunzip(compressedData), "the data is not gzip, or too large");
}

TaskOf<std::string> GZipCompression::CompressAsync(Owner, std::string data) {
    co_return Gzip(data);
}

TaskOf<std::optional<std::string>> GZipCompression::DecompressAsync(Owner, std::string compressedData) {
    co_return Gunzip(compressedData);
}

}  // namespace redoubt
