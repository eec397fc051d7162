#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// Whole files, read within a limit and replaced so that neither a crash nor a full disk leaves half of one.
namespace redoubt {

/// Its text names the file and the system's reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

constexpr size_t kFileSizeLimit = 64 << 20;

/// Throws `FileError` when the file is missing, unreadable or longer than `limit`.
std::string ReadFile(const std::filesystem::path& path, size_t limit = kFileSizeLimit);

/// Nothing only when there is no such file. One that is there but cannot be read still throws, so that a caller never
/// takes it for a first start and writes over it.
std::optional<std::string> ReadFileIfPresent(const std::filesystem::path& path, size_t limit = kFileSizeLimit);

/// What `WriteFile` adds to a file's name while it writes it aside. One left over was cut short by a crash.
constexpr std::string_view kUnfinishedSuffix = ".redoubt-unfinished";

/// Writes aside, syncs and renames; makes missing folders. Throws `FileError` and leaves the old file whole on failure.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// For files the game can go on without: these log a warning and answer false on failure. A file that is not there
/// counts as deleted.
bool TryWriteFile(const std::filesystem::path& path, std::string_view bytes);
bool TryDeleteFile(const std::filesystem::path& path);

/// Whether `WriteFile` waits for the disk. Only tests, whose files need not survive a power cut, turn it off.
void SyncWrittenFiles(bool sync);

}  // namespace redoubt
