/*
 * Keeps each named copy as one file in the cloud folder, looking the setting up anew on every
 * call; the player's id is such a file too, made when first asked for.
 */
#include "platform/storage/cloud_folder.h"

#include "base/cipher.h"
#include "base/encoding.h"
#include "base/files.h"
#include "base/log.h"
#include "platform/settings.h"

namespace redoubt::CloudFolder {
namespace {

constexpr std::string_view kPlayerIdFile = "player-id";

std::filesystem::path PathOf(std::string_view name) {
    return std::filesystem::path(Settings::Text("cloud_folder")) / UrlEscape(name);
}

}  // namespace

bool IsAvailable() {
    return !Settings::Text("cloud_folder").empty();
}

std::string PlayerId() {
    try {
        if (std::optional<std::string> id = Read(kPlayerIdFile)) return *id;
    } catch (const FileError& error) {
        Log::Warning("{}", error.what());
        // An id that exists but cannot be read must not be replaced, or the machines sharing it
        // would lose it.
        return "";
    }
    const std::string id = NewGuid();
    // An id that was not saved is not given out, since the next call would make a different one.
    return Write(kPlayerIdFile, id) ? id : "";
}

std::optional<std::string> Read(std::string_view name) {
    return IsAvailable() ? ReadFileIfPresent(PathOf(name)) : std::nullopt;
}

bool Write(std::string_view name, std::string_view bytes) {
    return IsAvailable() && TryWriteFile(PathOf(name), bytes);
}

bool Delete(std::string_view name) {
    return IsAvailable() && TryDeleteFile(PathOf(name));
}

}  // namespace redoubt::CloudFolder
