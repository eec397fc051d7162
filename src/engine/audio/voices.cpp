/*
 * Keeps the sounding voices in one list, oldest first, and adds them up into a float stream.
 * Making room for a voice, like stopping one, only marks the voice that goes: it then fades while
 * it is mixed and leaves the list once silent. Volume changes set a target that the gain glides to
 * during mixing. The limiter runs last, on the finished sum, and carries its gain from one call to
 * the next.
 */
#include "engine/audio/voices.h"

#include <algorithm>
#include <cmath>

namespace redoubt {
namespace {

/// Two starts of one sound closer than this are heard as one that is twice as loud.
constexpr float kShortestRepeat = 0.04f;
constexpr float kEffectFadeSeconds = 0.01f;
constexpr float kMusicFadeSeconds = 0.3f;
constexpr float kLimiterRecoverySeconds = 0.25f;
constexpr float kCeiling = 0.95f;
constexpr float kSilent = 0.0005f;
constexpr float kLowestPitch = 0.05f;

/// The share of the remaining way that a gain moves with each frame.
constexpr float RatePerFrame(float seconds) {
    // The gap closes exponentially: at 0.01 seconds the rate is 1/441, and after 441 frames about
    // 37% of the gap is left.
    return 1 / (seconds * Voices::kSampleRate);
}

}  // namespace

VoiceId Voices::Start(Waveform waveform, const Playback& playback) {
    // A waveform must hold at least one whole frame, or a loop would wrap around a length of zero.
    // The size is tested first because `MakeRoom` may already stop another voice.
    if (waveform.size() < kChannels || (!playback.music && !MakeRoom(waveform, playback))) return VoiceId::None;

    Voice voice{.id = VoiceId{++_lastId}, .waveform = waveform, .playback = playback};
    const int sounding = playback.music ? 0 : CountSounding(waveform);
    // Fixed at the start: with three others sounding it is 1 / sqrt(4), half as loud, and it stays
    // so when they end.
    voice.share = 1 / std::sqrt(1.f + static_cast<float>(sounding));
    const auto fading = std::ranges::find_if(_voices, [&](const Voice& other) {
        return other.stopping && other.playback.music && other.waveform.data() == waveform.data();
    });
    if (!playback.music) {
        // A loop begins where its end joins it, away from silence, and so fades in, or it would click. Loops of one
        // sound keep out of step, or together they would beat as one louder loop.
        voice.gain = playback.loop ? 0 : WantedGain(voice);
        // With one other sounding, a loop of 44100 frames begins at frame 11025.
        const size_t offset = waveform.size() / kChannels * sounding / kMostOfOneSound;
        if (playback.loop) voice.frame = static_cast<double>(offset);
    } else if (fading != _voices.end()) {
        voice.frame = fading->frame;
        voice.gain = fading->gain;
        // Erased once its place and gain are taken over, or the same music would be heard twice.
        _voices.erase(fading);
    }
    return _voices.emplace_back(voice).id;
}

void Voices::Stop(VoiceId id) {
    Voice* voice = Find(id);
    if (!voice) return;
    voice->stopping = true;
    // One that has yet to be heard has no sound to fade: replaced at once, it is never heard.
    if (voice->frame == 0) voice->gain = 0;
}

void Voices::SetVolume(VoiceId id, float volume) {
    if (Voice* voice = Find(id)) voice->playback.volume = volume;
}

void Voices::SetGains(float effects, float music) {
    _effectsGain = effects;
    _musicGain = music;
}

void Voices::Mix(std::span<float> stream) {
    std::ranges::fill(stream, 0.f);
    for (auto voice = _voices.begin(); voice != _voices.end();) {
        voice = MixVoice(*voice, stream) ? voice + 1 : _voices.erase(voice);
    }
    Limit(stream);
}

Voices::Voice* Voices::Find(VoiceId id) {
    const auto found = std::ranges::find(_voices, id, &Voice::id);
    return found != _voices.end() ? &*found : nullptr;
}

bool Voices::MakeRoom(Waveform waveform, const Playback& playback) {
    int count = 0;
    int countOfSame = 0;
    Voice* leastImportant = nullptr;
    Voice* oldestOfSame = nullptr;
    for (Voice& voice : _voices) {
        if (voice.stopping || voice.playback.music) continue;
        ++count;
        // A higher number matters less. Of equals the first found, so the oldest, is kept.
        if (!leastImportant || voice.playback.priority > leastImportant->playback.priority) leastImportant = &voice;
        if (voice.waveform.data() != waveform.data()) continue;
        // That is 1764 frames. Refusing here, before any voice is marked, leaves the others as
        // they were.
        if (!playback.loop && voice.frame < kShortestRepeat * kSampleRate) return false;
        if (++countOfSame == 1) oldestOfSame = &voice;
    }

    if (countOfSame < kMostOfOneSound && count < kMostVoices) return true;
    Voice& displaced = countOfSame >= kMostOfOneSound ? *oldestOfSame : *leastImportant;
    // Equal priority gives way too: a newcomer of 2 displaces a 2 or a 3, but a 1 stays and the
    // newcomer is refused.
    displaced.stopping = displaced.playback.priority >= playback.priority;
    return displaced.stopping;
}

int Voices::CountSounding(Waveform waveform) const {
    return static_cast<int>(std::ranges::count_if(
        _voices, [&](const Voice& voice) { return !voice.stopping && voice.waveform.data() == waveform.data(); }));
}

float Voices::WantedGain(const Voice& voice) const {
    if (voice.stopping) return 0;
    return voice.share * voice.playback.volume * (voice.playback.music ? _musicGain : _effectsGain);
}

bool Voices::MixVoice(Voice& voice, std::span<float> stream) const {
    const size_t frames = voice.waveform.size() / kChannels;
    const float wanted = WantedGain(voice);
    const float rate = RatePerFrame(voice.playback.music ? kMusicFadeSeconds : kEffectFadeSeconds);
    for (size_t out = 0; out + kChannels <= stream.size(); out += kChannels) {
        if (voice.frame >= frames) {
            if (!voice.playback.loop) return false;
            // Keeps what the step overshot: at pitch 1.5 a loop of 1000 frames goes from 999 to
            // 1000.5 and on to 0.5.
            voice.frame = std::fmod(voice.frame, frames);
        }
        const auto frame = static_cast<size_t>(voice.frame);
        const size_t next = frame + 1 < frames ? frame + 1 : voice.playback.loop ? 0 : frame;
        const auto between = static_cast<float>(voice.frame - frame);
        for (int channel = 0; channel < kChannels; ++channel) {
            const float from = voice.waveform[frame * kChannels + channel];
            const float to = voice.waveform[next * kChannels + channel];
            stream[out + channel] += (from + (to - from) * between) * voice.gain / INT16_MAX;
        }
        // The floor keeps a pitch of zero or less moving forward, so that a sound without a loop
        // still ends.
        voice.frame += std::max(kLowestPitch, voice.playback.pitch);
        voice.gain += (wanted - voice.gain) * rate;
    }
    // The glide only nears its target; without this snap a stopped voice would linger in the list.
    if (std::abs(wanted - voice.gain) < kSilent) voice.gain = wanted;
    return !voice.stopping || voice.gain > 0;
}

void Voices::Limit(std::span<float> stream) {
    for (size_t out = 0; out + kChannels <= stream.size(); out += kChannels) {
        const float peak = std::max(std::abs(stream[out]), std::abs(stream[out + 1]));
        // Recovery comes before the test, so that the ceiling still holds for this frame. The gain
        // drops at once but climbs slowly: a peak of 1.9 at full gain brings it to 0.5.
        _limiterGain += (1 - _limiterGain) * RatePerFrame(kLimiterRecoverySeconds);
        if (peak * _limiterGain > kCeiling) _limiterGain = kCeiling / peak;
        stream[out] *= _limiterGain;
        stream[out + 1] *= _limiterGain;
    }
}

}  // namespace redoubt
