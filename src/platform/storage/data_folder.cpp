#include "platform/storage/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "base/files.h"
#include "platform/settings.h"

namespace redoubt::DataFolder {
namespace {

namespace fs = std::filesystem;

fs::path openFolder;
int lock = -1;

fs::path FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

}  // namespace

fs::path Default() {
    if (const fs::path data = FromEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / "redoubt";
    if (const fs::path home = FromEnvironment("HOME"); !home.empty()) return home / ".local/share/redoubt";
    throw StartError("There is no home folder to keep the save in: name one with --home");
}

void Open(const fs::path& folder) {
    Close();
    std::error_code error;
    fs::create_directories(folder, error);
    // Programs that the game starts must not inherit the lock: a browser may well outlive it.
    lock = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    // A folder that the game may only read is still played from: the player keeps what they have there, and the save
    // tells them that it cannot write. Such a lock still keeps a second game out.
    if (lock < 0 && (errno == EROFS || errno == EACCES)) lock = open((folder / "lock").c_str(), O_RDONLY | O_CLOEXEC);
    if (lock < 0 && (errno == ENOENT || errno == EACCES))
        lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock < 0) {
        const std::string reason = error ? error.message() : std::strerror(errno);
        throw StartError(fmt::format("Cannot use {} as the data folder: {}", folder.string(), reason));
    }
    if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        Close();
        throw StartError(fmt::format("Redoubt is already running on the data folder {}", folder.string()));
    }
    openFolder = fs::absolute(folder);
}

void Close() {
    if (lock >= 0) close(std::exchange(lock, -1));
    openFolder.clear();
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
    return TryWriteFile(PathOf(name), bytes);
}

void Delete(std::string_view name) {
    TryDeleteFile(PathOf(name));
}

}  // namespace redoubt::DataFolder
