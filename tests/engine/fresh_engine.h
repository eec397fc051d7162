#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/render/atlas.h"
#include "engine/render/screen.h"
#include "engine/scene/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/tasks/task.h"
#include "engine/text/translations.h"

namespace redoubt {

/// Puts back what the engine holds for the whole process as a new process has it: the scene, the frames' clock and
/// what waits on it for the process, the streams of chance, the window's size, the language, the volumes and the
/// atlas. Tests that run one
/// after another in one process call it between them, so that each begins as it would alone.
inline void RestartEngine() {
    Scene::Close();
    Tasks::CancelAll(Owner::Process());
    Time::Restart();
    Random::Seed(0);
    Screen::Resize(static_cast<int>(Screen::kReferenceSize.x), static_cast<int>(Screen::kReferenceSize.y));
    Translations::Select("en");
    for (const std::string_view volume : {AudioMixer::kMaster, AudioMixer::kMusic, AudioMixer::kSound}) {
        AudioMixer::Shared().SetDecibels(volume, 0);
    }
    Atlas::Renew();
    Atlas::Trim();
}

}  // namespace redoubt
