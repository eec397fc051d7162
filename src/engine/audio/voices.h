#pragma once

#include <span>
#include <vector>

#include "engine/audio/playback.h"

namespace redoubt {

/// Stereo samples, left and right in turn.
using Waveform = std::span<const int16_t>;

/// Everything that is sounding, and its mixing into one stream. It keeps a battle listenable: only so many voices play,
/// fewer still of one sound, each that joins others of its sound is softer, and a limiter holds their sum below
/// clipping. No change of volume is abrupt.
class Voices {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;
    static constexpr int kMostVoices = 24;
    static constexpr int kMostOfOneSound = 4;

    /// The waveform must outlive the voice. Gives `None` if there is no room for the sound. Music that is still fading
    /// out is taken up where it is, so that it carries on from one scene to the next.
    VoiceId Start(Waveform waveform, const Playback& playback);
    void Stop(VoiceId id);
    void SetVolume(VoiceId id, float volume);
    void SetGains(float effects, float music);

    /// Fills `stream` with the next samples.
    void Mix(std::span<float> stream);

private:
    struct Voice {
        VoiceId id{};
        Waveform waveform;
        Playback playback;
        double frame = 0;
        float gain = 0;
        /// Of a sound that already sounds several times: together they swell as a crowd does, not as a sum.
        float share = 1;
        bool stopping = false;
    };

    Voice* Find(VoiceId id);
    bool MakeRoom(Waveform waveform, const Playback& playback);
    int CountSounding(Waveform waveform) const;
    float WantedGain(const Voice& voice) const;
    /// False once the voice has ended.
    bool MixVoice(Voice& voice, std::span<float> stream) const;
    void Limit(std::span<float> stream);

    std::vector<Voice> _voices;  // Oldest first.
    uint64_t _lastId = 0;
    float _effectsGain = 1;
    float _musicGain = 1;
    float _limiterGain = 1;
};

}  // namespace redoubt
