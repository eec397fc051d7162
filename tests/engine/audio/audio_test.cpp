/*
 * Mixes sounds of constant level and reads from the height of the result which voices are playing
 * and how strongly. Voices are tested directly, without a device, by asking for stretches of the
 * mix; each call to Mix moves the playing sounds on. The later tests cover the shared mixer's
 * volumes, a device that writes to a file, and a source that plays with no device at all.
 */
#include <cstdlib>
#include <deque>
#include <thread>

#include <gmock/gmock.h>

#include "engine/assets/template.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/sound_source.h"
#include "engine/audio/voices.h"
#include "tests/engine/test_stage.h"
#include "tests/support/expected_errors.h"
#include "tests/support/sound_record.h"

namespace redoubt {
namespace {

class VoicesTest : public testing::Test {
protected:
    /// A sound that stays at one level, so that the mix shows how many are playing.
    Waveform Level(float level, float seconds = 10) {
        return _sounds.emplace_back(SampleCount(seconds), static_cast<int16_t>(level * INT16_MAX));
    }

    /// A second that stays at one level for its first half and is silent for the second.
    Waveform HalfSounding(float level) {
        std::vector<int16_t>& samples = _sounds.emplace_back(SampleCount(1), 0);
        std::fill_n(samples.begin(), samples.size() / 2, static_cast<int16_t>(level * INT16_MAX));
        return samples;
    }

    std::vector<float> Mix(float seconds) {
        std::vector<float> stream(SampleCount(seconds));
        voices.Mix(stream);
        return stream;
    }

    Voices voices;

private:
    // Rounds to whole frames before multiplying by the channels, so a stretch never ends in the
    // middle of a frame.
    static size_t SampleCount(float seconds) { return std::lround(seconds * Voices::kSampleRate) * Voices::kChannels; }

    // A deque does not move its elements when it grows at the end, so the samples already handed
    // to a voice stay where they are.
    std::deque<std::vector<int16_t>> _sounds;
};

TEST_F(VoicesTest, FiftyGunsSoundLikeAFewAndNothingClips) {
    const Waveform shot = Level(0.1f);
    for (int gun = 0; gun < 50; ++gun) voices.Start(shot, {.volume = 1});
    // Fifty starts of one sound at the same moment are heard as a single one.
    EXPECT_NEAR(Mix(0.1f).back(), 0.1f, 0.001f);
    for (int gun = 0; gun < 50; ++gun) {
        voices.Start(shot, {.volume = 1});
        Mix(0.05f);
    }
    // Each that joins three others sounds at half strength: four together are twice as loud as one, not four times.
    EXPECT_NEAR(Mix(0.1f).back(), 0.1f * Voices::kMostOfOneSound / 2, 0.001f);

    // Each blast is a sound of its own, so the limit for one sound does not hold them back; the
    // sum itself has to be kept below 1.
    for (int blast = 0; blast < 10; ++blast) voices.Start(Level(0.9f), {});
    EXPECT_LT(std::ranges::max(Mix(0.5f)), 1);
}

TEST_F(VoicesTest, WhenAllAreTakenTheLeastImportantGivesWay) {
    // A higher number is less important: this voice must give way to the last newcomer, while the
    // one with 255 is turned away. The silent fillers take the remaining places, so the final 0.1
    // shows that the 0.5 is gone.
    voices.Start(Level(0.5f), {.volume = 1, .priority = 200});
    for (int i = 1; i < Voices::kMostVoices; ++i) voices.Start(Level(0, 1), {});
    EXPECT_EQ(voices.Start(Level(0.1f), {.priority = 255}), VoiceId::None);
    EXPECT_NE(voices.Start(Level(0.1f), {.volume = 1}), VoiceId::None);
    EXPECT_NEAR(Mix(0.2f).back(), 0.1f, 0.001f);
}

TEST_F(VoicesTest, PitchShortensASoundAndALoopPlaysUntilStopped) {
    voices.Start(Level(0.4f, 1), {.volume = 1, .pitch = 2});
    const VoiceId loop = voices.Start(Level(0.1f, 0.01f), {.volume = 1, .loop = true});
    // At twice the pitch the second of sound lasts 0.5 seconds. At 0.49 both are heard, 0.4 + 0.1,
    // and at 0.51 only the loop.
    EXPECT_NEAR(Mix(0.49f).back(), 0.5f, 0.001f);
    EXPECT_NEAR(Mix(0.02f).back(), 0.1f, 0.001f);
    voices.Stop(loop);
    const std::vector<float> ending = Mix(0.2f);
    // Stopping fades the loop out: the mix goes on from 0.1 without a jump and then falls to 0.
    EXPECT_NEAR(ending.front(), 0.1f, 0.001f);
    EXPECT_NEAR(ending.back(), 0, 0.0001f);
}

TEST_F(VoicesTest, LoopsFadeInAndThoseOfOneSoundStartedTogetherKeepOutOfStep) {
    const Waveform halves = HalfSounding(0.4f);
    for (int loop = 0; loop < 2; ++loop) voices.Start(halves, {.volume = 1, .loop = true});
    const std::vector<float> heard = Mix(1);
    EXPECT_EQ(heard.front(), 0);
    // The second starts a quarter of the way in, at 0.71 of the strength, and they overlap for a quarter of the time.
    const auto at = [&](float seconds) { return heard[2 * static_cast<size_t>(seconds * Voices::kSampleRate)]; };
    // At 0.2 the second loop is at 0.45 of its sound and both are heard. At 0.4 it is at 0.65, in
    // its silent half. At 0.9 the first is silent and the second has come round to 0.15.
    EXPECT_NEAR(at(0.2f), 0.4f * (1 + std::sqrt(0.5f)), 0.01f);
    EXPECT_NEAR(at(0.4f), 0.4f, 0.01f);
    EXPECT_NEAR(at(0.9f), 0.4f * std::sqrt(0.5f), 0.01f);
}

TEST_F(VoicesTest, MusicCrossFadesAndTheSamePieceCarriesOn) {
    constexpr Playback kMusic{.volume = 1, .loop = true, .music = true};
    const Waveform menu = Level(0.4f);
    // The first gain is for sounds and the second for music. With sounds at 0, music of level 0.4
    // is still heard at 0.2.
    voices.SetGains(0, 0.5f);
    VoiceId playing = voices.Start(menu, kMusic);
    EXPECT_EQ(Mix(3).front(), 0);

    // Nothing is mixed between the stop and the start, so the same piece is taken up again at full
    // strength, with no dip in the level.
    voices.Stop(playing);
    playing = voices.Start(menu, kMusic);
    EXPECT_THAT(Mix(0.5f), testing::Each(testing::FloatNear(0.2f, 0.001f)));

    voices.Stop(playing);
    voices.Start(Level(0.8f), kMusic);
    const std::vector<float> change = Mix(3);
    EXPECT_NEAR(change.front(), 0.2f, 0.001f);
    EXPECT_NEAR(change.back(), 0.4f, 0.001f);
}

TEST(AudioMixer, VolumesMultiplyAndZeroIsSilence) {
    AudioMixer& mixer = AudioMixer::Shared();
    mixer.SetDecibels("Volume", -20);
    mixer.SetDecibels("MusicVolume", AudioMixer::ToDecibels(0.5f));
    mixer.SetDecibels("SoundVolume", AudioMixer::ToDecibels(0));
    // -20 decibels are a factor of 0.1, and 0.1 * 0.5 = 0.05.
    EXPECT_FLOAT_EQ(mixer.Gain("MusicVolume"), 0.05f);
    EXPECT_EQ(mixer.Gain("SoundVolume"), 0);
    EXPECT_THROW(mixer.SetDecibels("Loudness", 0), std::invalid_argument);
}

TEST(AudioManager, PlaysCompiledSoundsByAnyOfTheirNamesOnADevice) {
    const TemporaryFolder folder;
    // SDL's disk driver writes what would be heard to a file. Both variables have to be set before
    // the device is opened.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (folder / "heard").c_str(), 1);
    AudioManager::OpenDevice();
    EXPECT_NE(AudioManager::Play("NooMoney"), VoiceId::None);
    EXPECT_EQ(Sound("NooMoney").File(), Sound("error").File());
    const auto isHeard = [&] { return ReadFile(folder / "heard").find_first_not_of('\0') != std::string::npos; };
    // The device plays on its own time, so this waits up to 500 * 20 milliseconds, ten seconds,
    // for the first byte that is not zero.
    for (int wait = 0; wait < 500 && !isHeard(); ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    AudioManager::CloseDevice();
    EXPECT_TRUE(isHeard());

    AudioManager::Play("../sounds/nothing");
    AudioManager::Play({});
    EXPECT_EQ(TakeLoggedErrors().size(), 1u);
}

TEST(SoundSource, PlaysOnEachActivationWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    AudioManager::OpenDevice();
    const TestDocuments documents{{"test/radio", "SoundSource: {sound: music-menu, music: true}"}};
    // Must exist before the template is created, as creating the source already plays the sound
    // once.
    const SoundRecord sounds;
    const Ref<SoundSource> radio = Template<SoundSource>::Load("test/radio").Create();
    radio->SetActive(false);
    // Ignored while inactive. The two names recorded come from the creation and the second
    // activation.
    radio->Play();
    radio->SetActive(true);
    EXPECT_THAT(sounds.Names(), testing::ElementsAre("music-menu", "music-menu"));
}

}  // namespace
}  // namespace redoubt
