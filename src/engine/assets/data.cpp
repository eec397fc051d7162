/*
 * Keeps the ordered list of data folders and looks files up in it; the first folder that has a
 * file wins, so an added folder can overlay the game's own.
 */
#include "engine/assets/data.h"

#include <algorithm>
#include <set>

namespace redoubt::Data {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path>& Folders() {
    static std::vector<fs::path> folders{ProgramFolder() / "data", ProgramFolder() / "written-data"};
    return folders;
}

}  // namespace

void AddFolder(const fs::path& folder) {
    Folders().insert(Folders().begin(), fs::absolute(folder));
}

void RemoveFolder(const fs::path& folder) {
    std::erase(Folders(), fs::absolute(folder));
}

const fs::path& ProgramFolder() {
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

std::optional<fs::path> FindFile(std::string_view path) {
    // Joining an absolute path would discard the folder. Two dots anywhere refuse the path, even
    // inside a name such as a..b.
    if (path.starts_with('/') || path.find("..") != std::string_view::npos) return std::nullopt;
    for (const fs::path& folder : Folders()) {
        std::error_code error;
        if (fs::path file = folder / path; fs::is_regular_file(file, error)) return file;
    }
    return std::nullopt;
}

std::vector<std::string> FilesIn(std::string_view folder, std::string_view extension) {
    // A file that lies in several folders is listed once, and in sorted order.
    std::set<std::string> files;
    for (const fs::path& top : Folders()) {
        std::error_code absent;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top / folder, absent)) {
            if (entry.path().extension() == extension) files.insert(entry.path().lexically_relative(top));
        }
    }
    return {files.begin(), files.end()};
}

}  // namespace redoubt::Data
