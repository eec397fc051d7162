/*
 * Makes a uniquely named folder under the system's temporary path, and removes it recursively in
 * the destructor, where errors are ignored.
 */
#include "base/temporary_folder.h"

#include <cstdlib>

#include "base/files.h"

namespace redoubt {

TemporaryFolder::TemporaryFolder() {
    // `mkdtemp` writes the real name over the X's in place.
    std::string name = std::filesystem::temp_directory_path() / "redoubt-XXXXXX";
    if (!mkdtemp(name.data())) throw FileError("Cannot make the folder " + name);
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace redoubt
