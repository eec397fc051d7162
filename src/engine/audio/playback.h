#pragma once

#include <cstdint>

namespace redoubt {

/// How a sound is played.
struct Playback {
    float volume = 0.8f;
    /// 2 is an octave higher and half as long.
    float pitch = 1;
    /// When too much sounds at once, the highest number gives way first.
    int priority = 128;
    bool loop = false;
    /// Music follows the music volume, fades in and out, and never gives way.
    bool music = false;
};

/// One playing of a sound. It is harmless to keep after the sound has ended.
enum class VoiceId : uint64_t { None };

}  // namespace redoubt
