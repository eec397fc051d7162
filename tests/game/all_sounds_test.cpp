#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "base/json.h"
#include "engine/assets/data.h"
#include "engine/audio/sound.h"

// The game's own sounds, as the build made them, and the names that the game plays them by.
namespace redoubt {
namespace {

namespace fs = std::filesystem;

std::string ReadSoundText(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

struct SoundRecipe {
    double level = -18;
    bool loops = false;
    std::vector<std::string> names;
};

/// Every sound of data/sounds by its first name.
std::map<std::string, SoundRecipe> SoundRecipes() {
    std::map<std::string, SoundRecipe> recipes;
    for (const fs::directory_entry& entry : fs::directory_iterator("data/sounds")) {
        if (entry.path().filename().string().starts_with('_')) continue;
        const Json file = Json::ParseYaml(ReadSoundText(entry.path()));
        for (const auto& [name, fields] : file.AsObject()) {
            SoundRecipe& recipe = recipes[name];
            recipe.names.push_back(name);
            if (const Json* level = fields.Find("level")) recipe.level = level->AsNumber();
            recipe.loops = fields.Find("loop") || fields.Find("chords");
            if (const Json* also = fields.Find("also")) {
                for (const Json& other : also->AsArray()) recipe.names.push_back(other.AsString());
            }
        }
    }
    return recipes;
}

/// Left and right in turn, with full scale at 1.
std::vector<double> CompiledSamples(const std::string& name) {
    constexpr size_t kHeaderSize = 44;
    const std::string bytes = ReadSoundText(Sound(name).File()).substr(kHeaderSize);
    std::vector<double> samples(bytes.size() / sizeof(int16_t));
    for (size_t i = 0; i < samples.size(); ++i) {
        int16_t sample = 0;
        std::memcpy(&sample, bytes.data() + i * sizeof(int16_t), sizeof(int16_t));
        samples[i] = sample / 32768.0;
    }
    return samples;
}

double ToDecibels(double amplitude) {
    return 20 * std::log10(amplitude);
}

/// The root mean square of the loudest tenth of a second, in decibels.
double LoudestTenth(const std::vector<double>& samples) {
    const size_t window = 4410 * 2;
    double sum = 0;
    double loudest = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        sum += samples[i] * samples[i] - (i >= window ? samples[i - window] * samples[i - window] : 0);
        loudest = std::max(loudest, sum);
    }
    return ToDecibels(std::sqrt(loudest / window));
}

TEST(AllSounds, AreAsLoudAsTheirRecipesSayWithoutClippingOffsetOrClick) {
    for (const auto& [name, recipe] : SoundRecipes()) {
        SCOPED_TRACE(name);
        const std::vector<double> samples = CompiledSamples(name);
        ASSERT_GE(samples.size(), 4u);
        double peak = 0;
        double sum[2] = {0, 0};
        for (size_t i = 0; i < samples.size(); ++i) {
            peak = std::max(peak, std::abs(samples[i]));
            sum[i % 2] += samples[i];
        }
        EXPECT_LT(ToDecibels(peak), -0.5) << "clips";
        EXPECT_NEAR(LoudestTenth(samples), recipe.level, 0.5);
        for (const double channel : sum) EXPECT_LT(std::abs(channel) / (samples.size() / 2.0), 0.001) << "offset";

        // A sound that ends starts from silence and dies away into it; a loop's end leads smoothly into its start.
        const auto seam = [&](size_t channel) {
            return std::abs(samples[samples.size() - 2 + channel] - samples[channel]);
        };
        if (recipe.loops) {
            for (const size_t channel : {0, 1}) EXPECT_LT(seam(channel), 0.02) << "the loop clicks";
        } else {
            for (const size_t channel : {0, 1}) {
                EXPECT_LT(std::abs(samples[channel]), 0.01) << "clicks at the start";
                EXPECT_LT(std::abs(samples[samples.size() - 2 + channel]), 0.01) << "is cut off at the end";
            }
        }
    }
}

/// The names in the string literals of what plays a sound: `AudioManager::Play(...)`, a `Sound` field's default and a
/// list of sounds, which is named so.
std::set<std::string> NamesPlayedInCode() {
    static const std::regex kPlaying(R"((AudioManager::Play\(|Sound \w+ = |std::array k\w*Sounds\{)([^;]*))");
    static const std::regex kLiteral(R"re("([^"\\]*)")re");
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator("src")) {
        if (!entry.is_regular_file()) continue;
        const std::string code = ReadSoundText(entry.path());
        for (std::sregex_iterator call(code.begin(), code.end(), kPlaying), end; call != end; ++call) {
            const std::string arguments = (*call)[2];
            for (std::sregex_iterator literal(arguments.begin(), arguments.end(), kLiteral); literal != end;
                 ++literal) {
                names.insert((*literal)[1]);
            }
        }
    }
    return names;
}

TEST(AllSounds, EveryNameThatCodePlaysIsASound) {
    const std::set<std::string> names = NamesPlayedInCode();
    ASSERT_TRUE(names.contains("click") && names.contains("Cry 1")) << "the search finds nothing";
    for (const std::string& name : names) {
        // A pattern such as "Creatures {0}" is filled in by a number.
        const std::string file =
            name.find("{0}") == name.npos ? name : std::regex_replace(name, std::regex("\\{0\\}"), "1");
        EXPECT_FALSE(Sound(file).File().empty()) << "nothing plays \"" << name << '"';
    }
}

TEST(AllSounds, EachIsPlayedBySomething) {
    // Every word of the data beside the sounds, and every name that the code plays.
    std::set<std::string> used = NamesPlayedInCode();
    for (const std::string& pattern : std::set(used)) {
        if (const size_t hole = pattern.find("{0}"); hole != pattern.npos) {
            for (char digit = '1'; digit <= '9'; ++digit)
                used.insert(pattern.substr(0, hole) + digit + pattern.substr(hole + 3));
        }
    }
    static const std::regex kValue(R"([\w][\w\- ]*[\w])");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator("data")) {
        if (!entry.is_regular_file() || entry.path().parent_path().filename() == "sounds") continue;
        const std::string text = ReadSoundText(entry.path());
        for (std::sregex_iterator value(text.begin(), text.end(), kValue), end; value != end; ++value) {
            used.insert(value->str());
        }
    }
    for (const auto& [name, recipe] : SoundRecipes()) {
        EXPECT_TRUE(std::ranges::any_of(recipe.names, [&](const std::string& other) { return used.contains(other); }))
            << "nothing plays " << name;
    }
}

}  // namespace
}  // namespace redoubt
