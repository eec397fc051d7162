#pragma once

#include "engine/audio/playback.h"
#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace redoubt {

/// A sound that belongs to an object and stops when that is deactivated: a flame's roar, a fanfare, a scene's music.
///
/// `SoundSource: {sound: music-menu, music: true}` loops, and cross-fades with the next scene's music; if that is the
/// same piece it simply plays on.
class SoundSource : public Component {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override { Stop(); }

    /// From the start, in place of what this source was playing. An inactive source stays silent.
    void Play();
    void Stop();

    /// Holds from the next `Play`.
    void SetSound(Sound sound) { _sound = std::move(sound); }
    float Volume() const { return _playback.volume; }
    void SetVolume(float volume);

private:
    Sound _sound;
    Playback _playback{.volume = 1};
    bool _playOnActivation = true;
    VoiceId _voice = VoiceId::None;
};

}  // namespace redoubt
