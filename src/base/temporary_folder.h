#pragma once

#include <filesystem>

namespace redoubt {

/// An empty folder of its own, removed with all it holds when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    /// Takes over one that an earlier process made and left behind.
    explicit TemporaryFolder(std::filesystem::path left) : _path(std::move(left)) {}
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

}  // namespace redoubt
