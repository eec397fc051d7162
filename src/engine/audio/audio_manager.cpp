/*
 * Plays sounds through a single Device, which keeps the loaded waveforms and the voices that mix
 * them. Play, Stop and SetVolume pass the game's calls on to the voices; the mix is drawn by SDL's
 * audio thread or, with a virtual device, through MixNext. Both sides meet at the one mutex in
 * Call. Without a device these calls do nothing, except that Play still tells OnPlayed's
 * listeners.
 */
#include "engine/audio/audio_manager.h"

#include <map>
#include <mutex>

#include <SDL.h>

#include "base/log.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/voices.h"

namespace redoubt::AudioManager {
namespace {

/// About 12 ms.
constexpr int kBufferFrames = 512;

/// Empty if the file is not as the sound compiler writes them.
std::vector<int16_t> ReadWav(const std::string& file) {
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    std::vector<int16_t> samples;
    if (SDL_LoadWAV(file.c_str(), &format, &bytes, &size) != nullptr && format.format == AUDIO_S16SYS &&
        format.channels == Voices::kChannels && format.freq == Voices::kSampleRate) {
        const auto* first = reinterpret_cast<const int16_t*>(bytes);
        samples.assign(first, first + size / sizeof(int16_t));
    } else {
        Log::Error("Cannot play {}: it is not 16-bit stereo at {} Hz", file, Voices::kSampleRate);
    }
    SDL_FreeWAV(bytes);
    return samples;
}

/// The open sound device. It takes its samples on a thread of its own, the only one beside the game's. A virtual one
/// opens nothing, and gives its samples to whoever asks.
class Device : public Tracked {
public:
    explicit Device(bool isVirtual) {
        // The gains are set before the device opens, as its thread may ask for samples at once.
        FollowMixer();
        AudioMixer::Shared().OnChanged.Connect(this, &Device::FollowMixer);
        if (!isVirtual) OpenSystemDevice();
    }

    ~Device() override {
        // Closed while the voices and the mutex still exist, since the callback uses both.
        if (IsOpen()) SDL_CloseAudioDevice(_id);
        // So that a device opened later starts the driver afresh, as its settings then say.
        if (_hasSystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool IsOpen() const { return _id != 0; }

    Waveform Load(const std::string& file) {
        const auto [entry, isNew] = _waveforms.try_emplace(file);
        // A file that cannot be used leaves an empty waveform, so it is read and reported once per
        // device. Map nodes do not move, so loading more files leaves earlier samples where they
        // are.
        if (isNew) entry->second = ReadWav(file);
        return entry->second;
    }

    /// Calls a member of the voices, safe from the other thread.
    auto Call(auto member, auto... arguments) {
        // The mutex is not recursive, so a member of the voices must not come back through Call.
        const std::scoped_lock lock(_mutex);
        return (_voices.*member)(arguments...);
    }

private:
    void OpenSystemDevice() {
        const SDL_AudioSpec format{.freq = Voices::kSampleRate,
                                   .format = AUDIO_F32SYS,
                                   .channels = Voices::kChannels,
                                   .samples = kBufferFrames,
                                   .callback = Feed,
                                   .userdata = this};
        _hasSystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        // The last 0 allows no change of format: SDL converts for the hardware itself, so Feed can
        // count on stereo floats.
        if (_hasSystem) _id = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
        if (IsOpen()) SDL_PauseAudioDevice(_id, 0);
    }

    static void Feed(void* device, Uint8* stream, int size) {
        // The size is in bytes: 512 frames of 2 channels at 4 bytes come as 4096 bytes, thus 1024
        // floats.
        static_cast<Device*>(device)->Call(&Voices::Mix,
                                           std::span(reinterpret_cast<float*>(stream), size / sizeof(float)));
    }

    void FollowMixer() {
        const AudioMixer& mixer = AudioMixer::Shared();
        Call(&Voices::SetGains, mixer.Gain(AudioMixer::kSound), mixer.Gain(AudioMixer::kMusic));
    }

    SDL_AudioDeviceID _id = 0;
    bool _hasSystem = false;
    std::map<std::string, std::vector<int16_t>> _waveforms;
    std::mutex _mutex;
    Voices _voices;
};

std::unique_ptr<Device>& TheDevice() {
    static auto& device = *new std::unique_ptr<Device>;
    return device;
}

}  // namespace

VoiceId Play(const Sound& sound, const Playback& playback) {
    if (!sound) return VoiceId::None;
    const std::string& file = sound.File();
    if (file.empty()) {
        Log::Error("There is no sound \"{}\"", sound.Name());
        return VoiceId::None;
    }
    OnPlayed().Emit(sound, playback);
    // Load runs before Call takes the lock, so reading a file does not hold up the audio thread.
    return TheDevice() ? TheDevice()->Call(&Voices::Start, TheDevice()->Load(file), playback) : VoiceId::None;
}

void Stop(VoiceId voice) {
    if (TheDevice()) TheDevice()->Call(&Voices::Stop, voice);
}

void SetVolume(VoiceId voice, float volume) {
    if (TheDevice()) TheDevice()->Call(&Voices::SetVolume, voice, volume);
}

Signal<const Sound&, const Playback&>& OnPlayed() {
    static auto& played = *new Signal<const Sound&, const Playback&>;
    return played;
}

void OpenDevice() {
    TheDevice() = std::make_unique<Device>(false);
    if (TheDevice()->IsOpen()) return;
    // Logged before closing, as shutting down the subsystem could replace SDL's error text.
    Log::Info("Playing without sound: {}", SDL_GetError());
    CloseDevice();
}

void OpenVirtualDevice() {
    TheDevice() = std::make_unique<Device>(true);
}

void MixNext(std::span<float> stream) {
    // Without a device the stream is left as it was, not filled with silence.
    if (TheDevice()) TheDevice()->Call(&Voices::Mix, stream);
}

void CloseDevice() {
    TheDevice().reset();
}

}  // namespace redoubt::AudioManager
