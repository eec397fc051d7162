#include "platform/storage/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/files.h"
#include "base/log.h"
#include "platform/settings.h"

namespace redoubt::DataFolder {
namespace {

namespace fs = std::filesystem;

fs::path openFolder;
int lock = -1;
/// The file that `lock` holds: the lock file, or the folder itself when it is read-only and has none.
fs::path lockedFile;
/// How each file's last write failed, and why the lock of a folder made again could not be taken. A write that is
/// tried again and again, as on a full or read-only disk, is told of once for as long as it fails the same way.
std::map<std::string, std::string> failedWrites;
std::string lockFailure;

void WarnOnce(std::string& told, std::string warning) {
    if (warning == told) return;
    Log::Warning("{}", warning);
    told = std::move(warning);
}

fs::path FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

/// Makes the folder and takes its lock. Answers why it cannot be used, or nothing.
std::optional<std::string> TakeLock(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // Programs that the game starts must not inherit the lock: a browser may well outlive it.
    fs::path file = folder / "lock";
    int taken = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    // A folder that the game may only read is still played from: the player keeps what they have there, and the save
    // tells them that it cannot write. Such a lock still keeps a second game out.
    if (taken < 0 && (errno == EROFS || errno == EACCES)) taken = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (taken < 0 && (errno == ENOENT || errno == EACCES)) {
        file = folder;
        taken = open(file.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (taken < 0) {
        const std::string reason = error ? error.message() : std::strerror(errno);
        return fmt::format("Cannot use {} as the data folder: {}", folder.string(), reason);
    }
    if (flock(taken, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(taken);
        return fmt::format("Redoubt is already running on the data folder {}", folder.string());
    }
    if (lock >= 0) close(lock);
    lock = taken;
    lockedFile = std::move(file);
    return std::nullopt;
}

bool IsSameFile(int descriptor, const fs::path& file) {
    struct stat held {};
    struct stat named {};
    return fstat(descriptor, &held) == 0 && stat(file.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

/// What a write killed between writing aside and renaming left behind. The file it was for is whole without it. The
/// game writes into the folder and the folders in it, and looks no deeper: the folder may be one that the player named.
void RemoveUnfinishedWrites(const fs::path& folder) {
    std::error_code error;
    std::vector<fs::path> unfinished;
    for (auto entry = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, error);
         !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        if (entry.depth() >= 1) entry.disable_recursion_pending();
        if (entry->path().string().ends_with(kUnfinishedSuffix) && entry->is_regular_file(error)) {
            unfinished.push_back(entry->path());
        }
    }
    for (const fs::path& file : unfinished) fs::remove(file, error);
}

}  // namespace

fs::path Default() {
    if (const fs::path data = FromEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / "redoubt";
    if (const fs::path home = FromEnvironment("HOME"); !home.empty()) return home / ".local/share/redoubt";
    throw StartError("There is no home folder to keep the save in: name one with --home");
}

void Open(const fs::path& folder) {
    Close();
    // Absolute, so that the lock is known again whatever the working folder is by then.
    const fs::path absolute = fs::absolute(folder);
    if (const std::optional<std::string> reason = TakeLock(absolute)) throw StartError(*reason);
    openFolder = absolute;
    RemoveUnfinishedWrites(openFolder);
}

void Close() {
    if (lock >= 0) close(std::exchange(lock, -1));
    openFolder.clear();
    lockedFile.clear();
    failedWrites.clear();
    lockFailure.clear();
}

bool IsStillOurs() {
    if (lock < 0) return false;
    if (IsSameFile(lock, lockedFile)) return true;
    // The folder was removed while the game ran. Whatever is written now makes it again, so its lock is taken again
    // first, unless another game has started on it meanwhile.
    if (const std::optional<std::string> reason = TakeLock(Path())) {
        WarnOnce(lockFailure, "Nothing is written: " + *reason);
        return false;
    }
    lockFailure.clear();
    return true;
}

const fs::path& Path() {
    if (openFolder.empty()) throw std::logic_error("The data folder is not open");
    return openFolder;
}

fs::path PathOf(std::string_view name) {
    while (name.starts_with('/')) name.remove_prefix(1);
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a plain file name", name));
    }
    return Path() / name;
}

bool Has(std::string_view name) {
    std::error_code error;
    return fs::exists(PathOf(name), error);
}

std::optional<std::string> Read(std::string_view name) {
    return ReadFileIfPresent(PathOf(name));
}

bool Write(std::string_view name, std::string_view bytes) {
    if (!IsStillOurs()) return false;
    const fs::path path = PathOf(name);
    const std::string file = path.filename();
    try {
        WriteFile(path, bytes);
    } catch (const FileError& error) {
        WarnOnce(failedWrites[file], error.what());
        return false;
    }
    failedWrites.erase(file);
    return true;
}

void Delete(std::string_view name) {
    TryDeleteFile(PathOf(name));
}

}  // namespace redoubt::DataFolder
