#pragma once

#include "modes/story/story_level_config_so.h"

namespace redoubt {

enum class StoryLevelID;

/// Knows the stories of the campaign's levels.
class StoryLevelManager {
public:
    /// Empty for a level without one.
    static Asset<StoryLevelConfigSO> GetStory(StoryLevelID /*id*/) { return {}; }
};

}  // namespace redoubt
