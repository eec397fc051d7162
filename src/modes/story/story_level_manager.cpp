#include "modes/story/story_level_manager.h"

namespace redoubt {

namespace {

struct StoryLevelsConfig : DataAsset {
    std::vector<Asset<StoryLevelConfigSO>> Stories;

    void Describe(Fields& fields) override { FIELDS(Stories); }
};

REGISTER_ASSET(StoryLevelsConfig);

}  // namespace

REGISTER_COMPONENT(StoryLevelManager);

void StoryLevelManager::Initialize() {
    for (const auto& story : Asset<StoryLevelsConfig>::Load("story/StoryLevelsConfig")->Stories)
        stories[story->ID] = story;
}

Asset<StoryLevelConfigSO> StoryLevelManager::GetStory(StoryLevelID id) {
    const auto found = stories.find(id);
    return found != stories.end() ? found->second : Asset<StoryLevelConfigSO>();
}

Asset<StorySequenceSO> StoryLevelManager::GetOpening(StoryLevelID id) {
    const auto story = GetStory(id);
    return story ? story->Start : Asset<StorySequenceSO>();
}

}  // namespace redoubt
