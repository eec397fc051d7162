/*
 * Reads whole files in chunks and replaces them by writing a sibling, syncing it and renaming it
 * over the target. System calls that fail become a `FileError` built from `errno`, which the
 * writing function with a yes-or-no answer turns into a warning. One process-wide flag decides
 * whether a sync reaches the disk or merely reports success.
 */
#include "base/files.h"

#include <array>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "base/log.h"

namespace redoubt {
namespace {

namespace fs = std::filesystem;

bool syncWrites = true;

class Descriptor {
public:
    // O_CLOEXEC keeps the descriptor from leaking into programs the process starts. The mode
    // matters only when O_CREAT makes the file, and the umask narrows it.
    Descriptor(const fs::path& path, int flags) : _number(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) close(_number);
    }

    bool IsOpen() const { return _number >= 0; }
    int Number() const { return _number; }
    bool Sync() const { return !syncWrites || fsync(_number) == 0; }

private:
    int _number;
};

// The default reason is evaluated at the call, so nothing that may change `errno` can stand
// between the failed call and this one.
FileError Failure(std::string_view verb, const fs::path& path, std::string_view reason = std::strerror(errno)) {
    return FileError(fmt::format("Cannot {} {}: {}", verb, path.string(), reason));
}

bool WriteAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(file.Number(), bytes.data(), bytes.size());
        // An interrupted write gives -1 with EINTR, passes both tests and is tried again. After a
        // partial one, say 4 bytes of 10, the next round offers the other 6.
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) bytes.remove_prefix(count);
    }
    return true;
}

}  // namespace

std::string ReadFile(const fs::path& path, size_t limit) {
    std::optional<std::string> bytes = ReadFileIfPresent(path, limit);
    if (!bytes) throw Failure("read", path, std::strerror(ENOENT));
    return std::move(*bytes);
}

std::optional<std::string> ReadFileIfPresent(const fs::path& path, size_t limit) {
    const Descriptor file(path, O_RDONLY);
    if (!file.IsOpen() && errno == ENOENT) return std::nullopt;
    if (!file.IsOpen()) throw Failure("read", path);

    std::string bytes;
    std::array<char, 1 << 16> chunk;
    while (const ssize_t count = read(file.Number(), chunk.data(), chunk.size())) {
        if (count < 0 && errno != EINTR) throw Failure("read", path);
        if (count > 0) bytes.append(chunk.data(), count);
        // Checked per chunk, so an endless source is stopped at most 64 KiB past the limit.
        // Exactly `limit` bytes still pass.
        if (bytes.size() > limit) throw Failure("read", path, fmt::format("it is longer than {} bytes", limit));
    }
    return bytes;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code ignored;  // A folder that cannot be made fails the opening below, with the same reason.
    fs::create_directories(folder, ignored);

    // Being in the same folder, it is on the same file system, which `rename` needs to replace the
    // target in one step.
    const fs::path aside = path.string().append(kUnfinishedSuffix);
    const Descriptor file(aside, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen() || !WriteAll(file, bytes) || !file.Sync() || rename(aside.c_str(), path.c_str()) != 0) {
        // Built before `unlink`, which could overwrite the `errno` of the step that failed.
        const FileError failure = Failure("write", path);
        unlink(aside.c_str());
        throw failure;
    }
    // The new name is on the disk only once its folder is. Some file systems cannot sync one; the file is whole anyway.
    Descriptor(folder, O_RDONLY | O_DIRECTORY).Sync();
}

bool TryWriteFile(const fs::path& path, std::string_view bytes) {
    try {
        WriteFile(path, bytes);
        return true;
    } catch (const FileError& error) {
        Log::Warning("{}", error.what());
        return false;
    }
}

bool TryDeleteFile(const fs::path& path) {
    std::error_code error;
    fs::remove(path, error);
    if (error) Log::Warning("Cannot delete {}: {}", path.string(), error.message());
    return !error;
}

void SyncWrittenFiles(bool sync) {
    syncWrites = sync;
}

}  // namespace redoubt
