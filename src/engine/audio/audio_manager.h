#pragma once

#include <span>

#include "base/signal.h"
#include "engine/audio/playback.h"
#include "engine/audio/sound.h"

/// Plays sounds: `AudioManager::Play("click")`, `AudioManager::Play(_shot, {.pitch = 1.2f})`. Call it as often as
/// things happen; it thins out what would be a din. Until a device is open everything works as usual, in silence.
namespace redoubt::AudioManager {

/// An empty sound plays nothing; an unknown one is an error.
VoiceId Play(const Sound& sound, const Playback& playback = {});
void Stop(VoiceId voice);
void SetVolume(VoiceId voice, float volume);

/// Every sound that is asked for, heard or not.
Signal<const Sound&, const Playback&>& OnPlayed();

/// For the program that has a window. A machine without a sound device is no error.
void OpenDevice();
/// For a program on a virtual clock: nothing is opened, and the program takes the mix with `MixNext`, in its own time.
void OpenVirtualDevice();
/// Stereo samples, left and right in turn, that the virtual device plays next.
void MixNext(std::span<float> stream);
void CloseDevice();

}  // namespace redoubt::AudioManager
