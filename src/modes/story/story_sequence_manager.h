#pragma once

#include "app/boot/base_initializer.h"
#include "engine/assets/asset.h"

namespace redoubt {

class StorySequenceSO;

/// Plays the conversations that come before and after levels.
class StorySequenceManager : public Manager<StorySequenceManager> {
public:
    /// The level loader also sets it, while a dialog holds the loading screen.
    static inline bool IsPlaying = false;

    /// False if the season or remote configuration has switched stories off.
    static bool CanShowStory() { return false; }
    static void AddSequence(Asset<StorySequenceSO> /*sequence*/) {}
    /// Plays what was added.
    static void Show() { IsPlaying = false; }
};

}  // namespace redoubt
