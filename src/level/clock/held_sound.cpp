/*
 * Mutes a sound source at playback speed 0 and restores its volume at any other speed.
 */
#include "level/clock/held_sound.h"

#include "engine/audio/sound_source.h"
#include "level/clock/tickmanager.h"

namespace redoubt {

REGISTER_COMPONENT(HeldSound);

void HeldSound::Describe(Fields& fields) {
    FIELDS(_source);
}

void HeldSound::OnCreated() {
    _volume = _source->Volume();
}

void HeldSound::OnActivated() {
    // The signal reports only later announcements, so the present speed is applied by hand first.
    Follow(Tickmanager::PlaybackSpeed());
    Tickmanager::OnPlaybackSpeedChanged().Connect(Activation(), [this](int speed) { Follow(speed); });
}

void HeldSound::Follow(int speed) {
    _source->SetVolume(speed == 0 ? 0 : _volume);
}

}  // namespace redoubt
