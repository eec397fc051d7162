#include "platform/desktop/device.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "base/cipher.h"
#include "engine/scene/time.h"
#include "platform/network/http.h"
#include "platform/settings.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/pending_write.h"

namespace redoubt::Device {
namespace {

std::string FirstLine(const std::filesystem::path& file) {
    std::string line;
    std::getline(std::ifstream(file), line);
    return line;
}

/// What this device ever wrote: a short run of printable letters. Anything else is a damaged file, and an id that the
/// server refuses for ever would keep the player offline.
bool IsWellFormedId(std::string_view id) {
    constexpr size_t kLongestId = 64;
    return !id.empty() && id.size() <= kLongestId &&
           std::ranges::all_of(id, [](char letter) { return letter > ' ' && letter <= '~'; });
}

struct MadeId {
    std::string fileName;
    std::string id;
    PendingWrite unstored;

    void Store(bool isClosing = false) {
        unstored.Flush([this] { return DataFolder::Write(fileName, id); }, isClosing);
    }
};

/// By their file, which names the data folder too.
std::map<std::filesystem::path, MadeId>& MadeThisRun() {
    static std::map<std::filesystem::path, MadeId> made;
    return made;
}

/// An id is made once a run even when the folder cannot keep it yet (a full or read-only disk), so that the run speaks
/// to the server as one device, and it is written as soon as the folder can take it.
std::string StoredId(std::string_view fileName) {
    const std::filesystem::path file = DataFolder::PathOf(fileName);
    std::string id = FirstLine(file);
    if (IsWellFormedId(id)) return id;

    MadeId& made = MadeThisRun()[file];
    if (made.id.empty()) made = {.fileName = std::string(fileName), .id = NewGuid()};
    made.unstored.Mark();
    made.Store();
    return made.id;
}

utsname SystemNames() {
    utsname names{};
    uname(&names);
    return names;
}

TimeSpan ZoneOffset() {
    return TimeSpan::FromSeconds(Clock::ZoneOffsetSeconds());
}

bool IsAnyNetworkUp() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        found |= (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return found;
}

}  // namespace

std::string Id() {
    return StoredId("device-id");
}

std::string AdvertisingId() {
    return StoredId("advertising-id");
}

void StoreIds(bool isClosing) {
    for (auto& [file, made] : MadeThisRun()) {
        // Asked at the end of every frame: an id on the disk already costs no path.
        if (made.unstored.IsPending() && DataFolder::PathOf(made.fileName) == file) made.Store(isClosing);
    }
}

std::string OperatingSystem() {
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

std::string Model() {
    return fmt::format("Desktop ({})", SystemNames().machine);
}

std::string TimeZoneId() {
    constexpr std::string_view kZoneFolder = "zoneinfo/";
    std::error_code error;
    const char* chosen = std::getenv("TZ");
    std::string zone = chosen ? chosen : std::filesystem::read_symlink("/etc/localtime", error).string();
    if (const size_t at = zone.find(kZoneFolder); at != std::string::npos) zone.erase(0, at + kZoneFolder.size());
    if (zone.starts_with(':')) zone.erase(0, 1);
    return zone.empty() ? "UTC" : zone;
}

DateTime UtcNow() {
    return DateTime::FromUnixMilliseconds(Clock::UnixMilliseconds());
}

DateTime LocalNow() {
    return UtcNow() + ZoneOffset();
}

DateTime ToUtc(DateTime local) {
    return local - ZoneOffset();
}

bool IsNetworkReachable() {
    const std::string host = Settings::Text("api_host");
    return !host.empty() && (Http::IsLocal("https://" + host) || IsAnyNetworkUp());
}

}  // namespace redoubt::Device
