/*
 * Compiles the level documents into JSON files in the output folder, checks them, and removes from
 * that folder what this run did not claim. Levels that the catalogue lists but this run did not
 * compile are then loaded and checked too. A level that fails is reported and the run goes on; the
 * exit code is 1 if one failed and 2 for wrong arguments.
 */
#include <filesystem>
#include <functional>
#include <set>

#include <fmt/format.h>

#include "base/files.h"
#include "engine/assets/data.h"
#include "level/catalogue/levels_config.h"
#include "tools/levels/compiler/checks.h"
#include "tools/levels/compiler/compile.h"

namespace redoubt::levels {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolder = "levels";

/// Tells what is wrong with the level, so that one run shows every level that needs mending.
bool Try(const std::string& file, const std::function<void()>& work) {
    try {
        ReadingFile(file, work);
        return true;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return false;
    }
}

bool CompileAll(const fs::path& output) {
    bool allSound = true;
    std::set<fs::path> written;
    for (const std::string& document : Data::DocumentsIn(kFolder)) {
        allSound &= Try(document + ".yaml", [&] {
            const std::string name = fs::path(document).filename();
            const fs::path file = output / (name + ".json");
            // The folder part of the document is dropped, so a/x and b/x would both become x.json,
            // and the second is refused. The file is claimed before the level compiles, so a level
            // that fails keeps its earlier output through the sweep below.
            if (!written.insert(file).second) throw DataError("another level has this name");
            const LevelConfigSO level = Compile(name, Data::Document(document));
            Check(level);
            // An unchanged file is left alone and keeps its modification time.
            if (const std::string json = level.GetJSON(); ReadFileIfPresent(file) != json) WriteFile(file, json);
        });
    }
    // A level left over from an earlier build would hide that its source is gone.
    for (const fs::directory_entry& entry : fs::directory_iterator(output)) {
        if (!written.contains(entry.path())) fs::remove(entry.path());
    }
    const LevelsBranch all{.Folder = kFolder};
    for (const std::string& name : all.Levels()) {
        // Compiled levels had their check above.
        if (written.contains(output / (name + ".json"))) continue;
        allSound &= Try(fmt::format("{}/{}.json", kFolder, name), [&] { Check(all.LoadLevel(name)); });
    }
    return allSound;
}

}  // namespace
}  // namespace redoubt::levels

int main(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '-') {
        fmt::print(stderr,
                   "usage: redoubt-levels OUTPUT_FOLDER\nCompiles and checks data/levels: see docs/content.md.\n");
        return 2;
    }
    redoubt::SyncWrittenFiles(false);
    std::filesystem::create_directories(argv[1]);
    return redoubt::levels::CompileAll(argv[1]) ? 0 : 1;
}
