// The art compiler: turns each SVG sheet of a folder into a file of pictures. See docs/art.md.

#include <functional>
#include <thread>

#include <fmt/core.h>
#include <glib.h>

#include "engine/render/sheet_format.h"
#include "tools/art/raster.h"

namespace redoubt::art {
namespace {

namespace fs = std::filesystem;

constexpr char kUsage[] = R"(usage: redoubt-art FOLDER --out FOLDER             compile the sheets that have changed
       redoubt-art FOLDER --contact SHEET FILE.png  show one sheet's pictures with their names
)";
// Stands beside each picture file and holds the digest of the sheet that the pictures were made
// from.
constexpr char kFingerprintExtension[] = ".fingerprint";
// Counted from the last write. Reading an entry does not renew it.
constexpr std::chrono::days kCacheLife{30};

/// Whole or not at all, since other builds share the cache and a running game may be reading.
void WriteFile(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    g_autoptr(GError) error = nullptr;
    if (!g_file_set_contents_full(file.c_str(), bytes.data(), std::ssize(bytes), G_FILE_SET_CONTENTS_CONSISTENT, 0644,
                                  &error)) {
        throw std::runtime_error(error->message);
    }
}

// The caller already holds the pictures, so a full disk, or an entry that another build removes
// during the sweep, costs only a message.
void Remember(const fs::path& cached, const std::string& pictures) try {
    WriteFile(cached, pictures);
    for (const auto& entry : fs::directory_iterator(cached.parent_path())) {
        if (fs::file_time_type::clock::now() - entry.last_write_time() > kCacheLife) fs::remove(entry);
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "Not cached: {}\n", error.what());
}

/// `output` has no extension.
void Update(const Sheet& sheet, const std::string& output) {
    const std::string fingerprint = sheet.Fingerprint();
    const fs::path file = output + SheetFormat::kExtension;
    // A missing fingerprint file reads as an empty text, which never equals a digest, so the sheet
    // is then made again.
    if (fs::exists(file) && ReadText(output + kFingerprintExtension) == fingerprint) return;

    const fs::path cached = fs::path(g_get_user_cache_dir()) / "redoubt/art" / fingerprint;
    std::string pictures = ReadText(cached);
    // Compiled pictures begin with a header even when a sheet has no symbols, so an empty text can
    // only mean that nothing usable is cached.
    if (pictures.empty()) {
        // Half the cores, so 8 give 4 threads. The count may be reported as 0, and one worker is
        // the least that draws anything.
        pictures = Compile(sheet, std::max(1u, std::thread::hardware_concurrency() / 2));
        Remember(cached, pictures);
    }
    WriteFile(file, pictures);
    // Written last: if the run stops between the two files, the old fingerprint no longer matches
    // and the next run repeats the work.
    WriteFile(output + kFingerprintExtension, fingerprint);
}

void RemoveOrphans(const fs::path& folder, const fs::path& out) {
    // Gathered first and removed afterwards, because deleting files under a running directory
    // iterator may upset its walk.
    std::vector<fs::path> orphans;
    for (const fs::path& file : fs::recursive_directory_iterator(out)) {
        const bool isOurs = file.extension() == SheetFormat::kExtension || file.extension() == kFingerprintExtension;
        // Mirrors the path back: OUT/units/tower with either extension belongs to
        // FOLDER/units/tower.svg.
        const fs::path source = folder / file.lexically_relative(out).replace_extension(".svg");
        if (isOurs && !fs::exists(source)) orphans.push_back(file);
    }
    for (const fs::path& orphan : orphans) fs::remove(orphan);
}

/// Reports a fault with the file's name, and tells whether all went well.
bool WithSheet(const fs::path& file, const Commons& commons, const std::function<void(const Sheet&)>& use) try {
    if (!fs::exists(file)) throw std::runtime_error("no such file");
    use(Sheet(ReadText(file), commons));
    return true;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}: error: {}\n", file.string(), error.what());
    return false;
}

bool CompileFolder(const fs::path& folder, const fs::path& out) {
    // Built outside `WithSheet`, so a fault in the shared files ends the whole run instead of
    // being reported once per sheet.
    const Commons commons(folder);
    fs::create_directories(out);
    RemoveOrphans(folder, out);
    bool allWell = true;
    for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
        if (file.extension() != ".svg" || file.filename().string().starts_with('_')) continue;
        const fs::path output = out / file.lexically_relative(folder).replace_extension();
        // `&=` does not short-circuit, so the sheets after a faulty one are still compiled.
        allWell &= WithSheet(file, commons, [&](const Sheet& sheet) { Update(sheet, output); });
    }
    return allWell;
}

// Returns the exit code: 0 for success, 1 for a fault in the art, 2 for a wrong command line.
int Run(const std::vector<std::string>& words) {
    if (words.size() == 3 && words[1] == "--out") return CompileFolder(words[0], words[2]) ? 0 : 1;
    if (words.size() == 4 && words[1] == "--contact") {
        const auto show = [&](const Sheet& sheet) { WriteContactSheet(sheet, words[3]); };
        return WithSheet(fs::path(words[0]) / (words[2] + ".svg"), Commons(words[0]), show) ? 0 : 1;
    }
    const bool asked = words == std::vector<std::string>{"--help"};
    fmt::print(asked ? stdout : stderr, kUsage);
    return asked ? 0 : 2;
}

}  // namespace
}  // namespace redoubt::art

int main(int argc, char** argv) try {
    return redoubt::art::Run({argv + 1, argv + argc});
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
