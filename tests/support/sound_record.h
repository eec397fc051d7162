#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_manager.h"

namespace redoubt {

/// Notes the sounds that are played while it exists.
class SoundRecord : public Tracked {
public:
    SoundRecord() {
        AudioManager::OnPlayed().Connect(
            this, [this](const Sound& sound, const Playback&) { _names.push_back(sound.Name()); });
    }

    const std::vector<std::string>& Names() const { return _names; }

private:
    mutable std::vector<std::string> _names;  // The record itself may be const.
};

}  // namespace redoubt
