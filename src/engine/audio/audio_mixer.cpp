/*
 * Keeps three volumes in decibels, held between -80 and 20, turns them into factors on the
 * samples, and tells OnChanged's listeners after each setting.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace redoubt {
namespace {

constexpr float kLoudest = 20;

size_t IndexOf(std::string_view name) {
    constexpr std::array kNames{AudioMixer::kMaster, AudioMixer::kMusic, AudioMixer::kSound};
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end()) throw std::invalid_argument("the mixer has no volume " + std::string(name));
    return found - kNames.begin();
}

/// The logarithm of a volume of 0 or less, which is minus infinity or no number, counts as silence too.
float Clamped(float decibels) {
    return decibels > AudioMixer::kSilence ? std::min(decibels, kLoudest) : AudioMixer::kSilence;
}

float ToGain(float decibels) {
    // Exactly 0 at the bottom of the range, where the formula would still give 0.0001.
    return decibels > AudioMixer::kSilence ? std::pow(10.f, decibels / 20) : 0;
}

}  // namespace

AudioMixer& AudioMixer::Shared() {
    static auto& mixer = *new AudioMixer;
    return mixer;
}

float AudioMixer::ToDecibels(float volume) {
    return Clamped(20 * std::log10(volume));
}

float AudioMixer::Decibels(std::string_view name) const {
    return _decibels[IndexOf(name)];
}

void AudioMixer::SetDecibels(std::string_view name, float decibels) {
    // An unknown name throws here, before anything is stored or emitted. Stored first, because
    // listeners read the value back.
    _decibels[IndexOf(name)] = Clamped(decibels);
    OnChanged.Emit();
}

float AudioMixer::Gain(std::string_view name) const {
    // The master counts once: music and master at -20 each give 0.1 * 0.1 = 0.01, the master alone
    // 0.1.
    return ToGain(Decibels(name)) * (name == kMaster ? 1 : ToGain(Decibels(kMaster)));
}

}  // namespace redoubt
