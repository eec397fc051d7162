#pragma once

#include <array>
#include <string_view>

#include "base/signal.h"

namespace redoubt {

/// The game's volumes, in decibels: 0 is full and -80 silent.
class AudioMixer {
public:
    /// Over both of the others.
    static constexpr std::string_view kMaster = "Volume";
    static constexpr std::string_view kMusic = "MusicVolume";
    static constexpr std::string_view kSound = "SoundVolume";
    static constexpr float kSilence = -80;

    static AudioMixer& Shared();

    /// A slider's linear volume as decibels.
    static float ToDecibels(float volume);

    // These throw for any other name than the three above.
    float Decibels(std::string_view name) const;
    void SetDecibels(std::string_view name, float decibels);
    /// The factor on the samples of music or of sounds, the master volume included.
    float Gain(std::string_view name) const;

    Signal<> OnChanged;

private:
    std::array<float, 3> _decibels{};
};

}  // namespace redoubt
