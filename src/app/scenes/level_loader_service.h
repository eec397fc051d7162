#pragma once

#include <string>

#include "app/scenes/scene_names.h"
#include "engine/assets/asset.h"
#include "engine/tasks/task.h"

namespace redoubt {

class StorySequenceSO;

/// Changes scenes for `LevelSceneManager`, one at a time, behind the loading screen.
class LevelLoaderService : public Tracked {
public:
    /// Loads the menu behind the splash, and opens its screen.
    Task FirstTimeLoad();
    /// Dropped while another load runs. The story, if any, plays before the loading screen goes.
    void Load(const std::string& nameScene, Asset<StorySequenceSO> sequence);
    /// Stops the running load from waiting for a story or a dialog.
    void SkipLoading() { _skipLoading = _isLoading; }

    bool IsLoading() const { return _isLoading; }
    /// By the scene that was last asked for, which may not be there yet.
    bool IsInMainMenu() const { return _nameSceneToLoad == SceneNames::MAIN_MENU; }

private:
    Task RunLoad(bool hasStory);
    /// False if the scene cannot be built.
    TaskOf<bool> ChangeScene();
    Task WaitForStory(bool hasStory);
    void FinishLoad();

    std::string _nameSceneToLoad = SceneNames::MAIN_MENU;
    bool _isLoading = false;
    bool _skipLoading = false;
};

}  // namespace redoubt
