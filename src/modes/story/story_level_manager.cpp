/*
 * Loads the campaign's stories into a map keyed by level ID and answers lookups from it.
 * GetFirstOpening decides whether an opening is due, GetOpening takes the Start part, and GetStory
 * finds the entry. An empty asset is passed up whenever there is nothing to tell.
 */
#include "modes/story/story_level_manager.h"

#include "app/game/game_manager.h"
#include "modes/story/story_sequence_manager.h"
#include "state/progress/game_progress_manager.h"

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

Asset<StorySequenceSO> StoryLevelManager::GetFirstOpening(StoryLevelID id) {
    // With 5 levels passed, a CurrentLevel of 5 is new, while 4 is a replay.
    const bool isNew = GameManager::CurrentLevel >= GameProgressManager::GetCurrentSeasonLevelPassedCount();
    return isNew && StorySequenceManager::CanShowStory() ? GetOpening(id) : Asset<StorySequenceSO>();
}

}  // namespace redoubt
