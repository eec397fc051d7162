/*
 * Writes recipes to a temporary folder, runs the redoubt-sound program on them and examines the
 * WAV files or the complaint it leaves behind. Each test calls Compile first and then reads
 * samples by the sound's name; compiling again in the same folder shows what is made anew and what
 * is kept.
 */
#include <cstdlib>
#include <cstring>
#include <span>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "tests/engine/test_stage.h"

namespace redoubt {
namespace {

namespace fs = std::filesystem;

/// Runs the real compiler on a folder of one file of recipes.
class SoundCompilerTest : public testing::Test {
protected:
    /// Gives the complaint, if it fails.
    std::string Compile(const std::string& recipes) const {
        WriteFile(folder / "_instruments.yaml", "organ: [{wave: sine, attack: 0.05, sustain: 1, release: 0.3}]");
        WriteFile(folder / "test.yaml", recipes);
        // The paths are quoted for the shell, and the error stream goes to a file because system()
        // hands back only the exit status.
        const std::string command = fmt::format("'{0}/redoubt-sound' '{1}' '{1}/out' 2>'{1}/errors'",
                                                Data::ProgramFolder().string(), folder.Path().string());
        return std::system(command.c_str()) == 0 ? "" : "failed: " + ReadFile(folder / "errors");
    }

    std::vector<int16_t> Samples(const std::string& name) const {
        constexpr size_t kHeaderSize = 44;
        // Skips the WAV header; the rest is copied as it stands into 16-bit samples, with the
        // channels interleaved.
        const std::string bytes = ReadFile(folder / ("out/" + name + ".wav")).substr(kHeaderSize);
        std::vector<int16_t> samples(bytes.size() / sizeof(int16_t));
        std::memcpy(samples.data(), bytes.data(), bytes.size());
        return samples;
    }

    const TemporaryFolder folder;
};

TEST_F(SoundCompilerTest, MusicFillsItsBarsLoopsWithoutAClickAndNeverClips) {
    ASSERT_EQ(Compile("tune: {level: 12, tempo: 240, chords: C Am, parts: [{instrument: organ, notes: 1 - 3+5 -}]}"),
              "");
    const std::vector<int16_t> samples = Samples("tune");
    // Two chords make two bars. At 240 beats a minute four beats last a second, so this is 2
    // seconds of 44100 frames with 2 channels.
    ASSERT_EQ(samples.size(), 2 * 44100 * 2u);
    for (size_t i = 0; i < samples.size(); ++i) {
        ASSERT_LT(std::abs(samples[i]), 30000);
        // Two samples on is the same channel in the next frame. The remainder wraps the last frame
        // round to the first, so a click where the loop closes is caught as well.
        ASSERT_NEAR(samples[i], samples[(i + 2) % samples.size()], 1000) << i;
    }
    // These 200 frames last about 4.5 milliseconds, less than a tenth of the organ's attack of
    // 0.05 seconds, so the first note alone is still quiet here.
    const auto start = std::span(samples).first(400);
    EXPECT_GT(std::ranges::max(start), 5000) << "the last note rings on into the first";
}

TEST_F(SoundCompilerTest, RemakesOnlyWhatChangedAndAlwaysTheSame) {
    const std::string hiss = "hiss: {layers: [{wave: noise, length: 0.1}]}\n";
    ASSERT_EQ(Compile(hiss + "beep: {also: [Old Beep], layers: [{pitch: A4, length: 0.1}]}"), "");
    const std::vector<int16_t> firstHiss = Samples("hiss");
    const std::vector<int16_t> firstBeep = Samples("Old Beep");
    const auto madeAt = fs::last_write_time(folder / "out/hiss.wav");

    ASSERT_EQ(Compile(hiss + "beep: {layers: [{pitch: A5, length: 0.1}]}"), "");
    // An unchanged time shows that hiss was left alone although another recipe in its file
    // changed.
    EXPECT_EQ(fs::last_write_time(folder / "out/hiss.wav"), madeAt);
    EXPECT_NE(Samples("beep"), firstBeep);
    // The recipe no longer lists this second name, so the file made for it has to go.
    EXPECT_FALSE(fs::exists(folder / "out/Old Beep.wav"));

    // With nothing left to reuse, the noise is made again and must match sample for sample.
    fs::remove_all(folder / "out");
    ASSERT_EQ(Compile(hiss), "");
    EXPECT_EQ(Samples("hiss"), firstHiss);
}

TEST_F(SoundCompilerTest, AFaultNamesFileSoundAndField) {
    const std::pair<const char*, const char*> kFaults[] = {
        {"a: {layers: [{pich: 440}]}", "test.yaml: a: layers: pich: there is no such field"},
        {"a: {layers: [{length: 1}]}", "needs a pitch"},
        {"a: {parts: [{instrument: kazoo, notes: C4}]}", "kazoo"},
        {"a: {parts: [{instrument: organ, notes: H4}]}", "'H4' is no note"},
        {"a: {parts: [{instrument: organ, notes: C4 - - | D4}]}", "bar 1 is not 8 steps"},
        {"a: {also: [a], layers: [{pitch: 440, length: 1}]}", "taken"},
    };
    // A success returns an empty string, which contains none of the complaints, so a recipe
    // accepted by mistake fails here too.
    for (const auto& [recipes, complaint] : kFaults) EXPECT_THAT(Compile(recipes), testing::HasSubstr(complaint));
}

}  // namespace
}  // namespace redoubt
