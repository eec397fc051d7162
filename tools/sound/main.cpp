// The sound compiler: turns the recipes of data/sounds into one WAV file for each sound.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include <fmt/format.h>

#include "tools/sound/mixdown.h"
#include "tools/sound/recipe.h"
#include "tools/sound/wav.h"

namespace redoubt::synth {
namespace {

namespace fs = std::filesystem;

// Puts the channels' samples side by side: left 0, right 0, left 1, right 1 and so on. Both
// channels must have the same length.
std::vector<int16_t> Interleaved(const Stereo& sound) {
    std::vector<int16_t> samples;
    samples.reserve(sound.size() * sound[0].size());
    for (size_t i = 0; i < sound[0].size(); ++i) {
        for (const Samples& channel : sound) {
            // Full scale is 1, so a sample of 0.89 becomes 29163. Mixdown keeps its peaks at about
            // that height, which leaves the cast no value outside 16 bits.
            samples.push_back(static_cast<int16_t>(std::lrint(channel[i] * INT16_MAX)));
        }
    }
    return samples;
}

void Write(const fs::path& file, const std::string& bytes) {
    std::ofstream stream(file, std::ios::binary);
    // Flushing inside the condition brings out a full disk here; the stream's destructor would
    // swallow that error.
    if (!(stream << bytes << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

/// Brings the sound's files up to date, and gives their names.
std::set<fs::path> Compile(const Recipe& recipe, const fs::path& folder, fs::file_time_type compilerTime) {
    const fs::path wav = recipe.name + ".wav";
    // The hash of the recipe's text is part of the stamp's name. An edited recipe therefore looks
    // for a stamp that does not exist yet and is made again, while CompileAll sweeps away the old
    // stamp.
    const fs::path stamp = fmt::format(".{}-{:x}", recipe.name, std::hash<std::string>()(recipe.source));
    if (!fs::exists(folder / wav) || !fs::exists(folder / stamp) ||
        fs::last_write_time(folder / stamp) < compilerTime) {
        fs::remove(folder / wav);  // It may be a link to another sound.
        Write(folder / wav, EncodeWav(Interleaved(Mixdown(recipe))));
        // Written last, so that a failure in mixing or writing leaves no new stamp to vouch for
        // the sound.
        Write(folder / stamp, "made");
    }

    std::set<fs::path> files{wav, stamp};
    for (const std::string& name : recipe.otherNames) {
        const fs::path link = name + ".wav";
        // create_symlink fails if the name exists, so the old link goes first. The link's target
        // is a bare file name, which still holds if the whole folder is moved.
        fs::remove(folder / link);
        fs::create_symlink(wav, folder / link);
        files.insert(link);
    }
    return files;
}

void CompileAll(const fs::path& recipes, const fs::path& folder) {
    // The time at which this program itself was built: stamps older than it are out of date, so a
    // new compiler makes the sounds anew.
    const fs::file_time_type compilerTime = fs::last_write_time("/proc/self/exe");
    fs::create_directories(folder);
    std::set<fs::path> current;
    for (const Recipe& recipe : ReadRecipes(recipes)) {
        try {
            current.merge(Compile(recipe, folder, compilerTime));
        } catch (const std::exception& error) {
            // The first failure ends the run before the sweep below, so nothing is swept on an
            // incomplete list.
            throw std::runtime_error(fmt::format("{}: {}", recipe.name, error.what()));
        }
    }
    // A sound left over from an earlier build would hide that its recipe is gone.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const fs::path& file = entry.path();
        // Stamps start with a dot. Files of other kinds in the folder are left alone.
        const bool isOurs = file.extension() == ".wav" || file.filename().string().starts_with('.');
        if (isOurs && !current.contains(file.filename())) fs::remove(file);
    }
}

}  // namespace
}  // namespace redoubt::synth

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: redoubt-sound RECIPE_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    try {
        redoubt::synth::CompileAll(argv[1], argv[2]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
