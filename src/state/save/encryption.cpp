/*
 * Encrypts and decrypts the player's files with AES and settles which key they use. LoadKey starts
 * from the pair in the settings, decrypts the key file under it and hands the text to
 * ParseKeyFile; GetKey keeps the outcome for its callers. A key file that fails on the way leaves
 * the settings' pair in use.
 */
#include "state/save/encryption.h"

#include "app/backend/backend_services_manager.h"
#include "base/cipher.h"
#include "base/fields.h"
#include "base/log.h"
#include "platform/settings.h"
#include "platform/storage/data_folder.h"

namespace redoubt {
namespace {

constexpr std::string_view kKeyFile = "Key";
constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

std::string BytesOf(const Json& list) {
    const auto bytes = FromJson<std::vector<uint8_t>>(list);
    return {bytes.begin(), bytes.end()};
}

Key::Info ParseKeyFile(std::string_view text) {
    const Json json = Json::Parse(text);
    Key::Info pair{BytesOf(json.At("Key")), BytesOf(json.At("IV"))};
    const size_t size = pair.Key.size();
    // AES takes keys of 16, 24 or 32 bytes, and its block, hence the IV, has 16. Other sizes throw
    // here, and LoadKey then falls back to the configured pair.
    if ((size != 16 && size != 24 && size != 32) || pair.IV.size() != 16) throw DataError("not a key and IV of AES");
    return pair;
}

}  // namespace

const Key::Info& Key::GetKey() {
    // Read once for each data folder: a game booted again in the process may have another.
    static auto& known = *new std::pair<std::filesystem::path, Info>;
    // The pair is replaced in place, so a reference handed out earlier shows the new one after a
    // change of folder.
    if (known.first.empty() || known.first != DataFolder::Path()) known = {DataFolder::Path(), LoadKey()};
    return known.second;
}

Key::Info Key::LoadKey() {
    Info configured{Settings::Bytes("save_key"), Settings::Bytes("save_iv")};
    try {
        const std::optional<std::string> file = DataFolder::Read(kKeyFile);
        if (file) return ParseKeyFile(Encryption::Decrypt(*file, configured));
    } catch (const std::exception& error) {
        Log::Warning("The key file is not used: {}", error.what());
    }
    return configured;
}

std::string Encryption::Encrypt(std::string_view plainText, const Key::Info& pair) {
    return AesEncrypt(plainText, pair.Key, pair.IV);
}

std::string Encryption::Decrypt(std::string_view cipherText, const Key::Info& pair) {
    if (cipherText.empty() || pair.Key.empty() || pair.IV.empty()) return "";
    BackendServicesManager::LogToCrashReports(fmt::format("key: {}, IV: {}", pair.Key.size(), pair.IV.size()));
    const std::optional<std::string> text = AesDecrypt(cipherText, pair.Key, pair.IV);
    if (!text) throw DataError("damaged, or encrypted under another key");
    // A leading byte order mark, three bytes long, is cut off so that callers get the bare text.
    return text->substr(text->starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
}

}  // namespace redoubt
