#pragma once

#include <map>

#include "app/boot/base_initializer.h"
#include "modes/story/story_level_config_so.h"

namespace redoubt {

/// Knows the stories of the campaign's levels, which data/story/StoryLevelsConfig.yaml lists.
class StoryLevelManager : public Manager<StoryLevelManager> {
public:
    /// Empty for a level without one.
    static Asset<StoryLevelConfigSO> GetStory(StoryLevelID id);
    /// What is told before the level, if anything.
    static Asset<StorySequenceSO> GetOpening(StoryLevelID id);
    /// The opening of the campaign's current level, told before it is first won and while stories are told, whether
    /// the level is started from the map or gone on to from a victory.
    static Asset<StorySequenceSO> GetFirstOpening(StoryLevelID id);

private:
    void Initialize() override;

    static inline std::map<StoryLevelID, Asset<StoryLevelConfigSO>> stories;
};

}  // namespace redoubt
