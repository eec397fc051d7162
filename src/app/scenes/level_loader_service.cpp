#include "app/scenes/level_loader_service.h"

#include "app/backend/backend_services_manager.h"
#include "app/events/event_manager.h"
#include "app/scenes/level_scene_manager.h"
#include "app/screens/ui_manager.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/guarded.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "modes/story/story_sequence_manager.h"

namespace redoubt {

namespace {

/// Long enough for a covering screen to have faded in.
constexpr float kCoverSeconds = 0.5f;
/// The new scene runs for a moment before it is seen.
constexpr float kSettleSeconds = 0.1f;

void OpenMainMenu() {
    UIManager::Open(ScreenIds::UIMainMenu, ScreenLocationTypes::Main);
}

void RestoreSpeed() {
    LevelSceneManager::OnSceneReady().Emit();
    Time::SetScale(1);
}

bool IsDialogInTheWay() {
    // The offer of a cloud save shows only in the menu: elsewhere nobody could answer it.
    return UIManager::IsShowingUI(ScreenIds::UIForceUpdatePopUp) ||
           (UIManager::IsShowingUI(ScreenIds::UILoadSavedGameDialogPopUp) && Scene::Name() == SceneNames::MAIN_MENU);
}

/// A story is told over the loading screen once the new scene is there: the screen stops saying that it is loading
/// while the player reads, and says it again the next time it covers a change.
void ShowLoadingStatus(bool shown) {
    if (const Ref<UIScreen> cover = UIManager::GetOpenUI(ScreenIds::UILoadingScreen)) {
        if (const Ref<Object> status = cover->Host().Find("Status")) status->SetActive(shown);
    }
}

}  // namespace

Task LevelLoaderService::FirstTimeLoad() {
    co_await RealSeconds(kCoverSeconds);
    co_await ChangeScene();
    RestoreSpeed();
    co_await RealSeconds(kCoverSeconds);
    OpenMainMenu();
}

void LevelLoaderService::Load(const std::string& nameScene, Asset<StorySequenceSO> sequence) {
    if (std::exchange(_isLoading, true)) return;
    // A failing handler must not leave the loader busy for good.
    Guarded("Announcing the load", [] { EventManager::Fire(EventKeys::ON_START_LOAD_LEVEL); });
    BackendServicesManager::LogToCrashReports("loadScene " + nameScene);
    if (sequence) StorySequenceManager::AddSequence(sequence);
    _nameSceneToLoad = nameScene;
    RunLoad(static_cast<bool>(sequence));
}

Task LevelLoaderService::RunLoad(bool hasStory) {
    UIManager::Open(ScreenIds::UILoadingScreen, ScreenLocationTypes::Loading);
    co_await RealSeconds(kCoverSeconds);

    if (IsInMainMenu()) {
        OpenMainMenu();
        Guarded("Announcing the menu", [] { EventManager::Fire(EventKeys::ON_BACK_TO_MAIN_MENU); });
    } else {
        UIManager::ClosePanel(ScreenIds::UIMainMenu);
    }

    if (co_await ChangeScene()) {
        co_await WaitForStory(hasStory);
        RestoreSpeed();
        co_await RealSeconds(kSettleSeconds);
    } else {
        _nameSceneToLoad = Scene::Name();
        if (IsInMainMenu()) OpenMainMenu();
    }
    FinishLoad();
}

TaskOf<bool> LevelLoaderService::ChangeScene() {
    if (!Scene::Load(SceneNames::SceneFor(_nameSceneToLoad))) co_return false;
    co_await Until([] { return !Scene::IsLoading(); });
    AudioMixer::Shared().SetDecibels(AudioMixer::kMaster, 0);
    co_return true;
}

Task LevelLoaderService::WaitForStory(bool hasStory) {
    while (!_skipLoading && IsDialogInTheWay()) {
        StorySequenceManager::IsPlaying = true;  // What waits for a story to end waits for the dialog too.
        co_await NextFrame();
    }
    if (_skipLoading || !hasStory) {
        StorySequenceManager::IsPlaying = false;
        co_return;
    }
    ShowLoadingStatus(false);
    StorySequenceManager::Show();
    co_await Until([this] { return _skipLoading || !StorySequenceManager::IsPlaying; });
}

void LevelLoaderService::FinishLoad() {
    ShowLoadingStatus(true);
    UIManager::ClosePanel(ScreenIds::UILoadingScreen);
    UIManager::ClosePanel(ScreenIds::SimpleCover);
    _isLoading = false;
    _skipLoading = false;
}

}  // namespace redoubt
