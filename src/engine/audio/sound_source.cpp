#include "engine/audio/sound_source.h"

#include "engine/audio/audio_manager.h"

namespace redoubt {

REGISTER_COMPONENT(SoundSource);

void SoundSource::Describe(Fields& fields) {
    auto& [volume, pitch, priority, loop, music] = _playback;
    FIELDS(_sound, volume, pitch, priority, loop, music, _playOnActivation);
}

void SoundSource::OnActivated() {
    if (_playOnActivation) Play();
}

void SoundSource::Play() {
    Stop();
    // Not `IsRunning`: a neighbour that is activated just ahead of this source may already play it.
    if (!IsEnabled() || !Host().IsActiveInScene()) return;
    _playback.loop |= _playback.music;
    _voice = AudioManager::Play(_sound, _playback);
}

void SoundSource::Stop() {
    AudioManager::Stop(std::exchange(_voice, VoiceId::None));
}

void SoundSource::SetVolume(float volume) {
    _playback.volume = volume;
    AudioManager::SetVolume(_voice, volume);
}

}  // namespace redoubt
