#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/boot/base_initializer.h"
#include "app/game/content_mode.h"
#include "app/scenes/level_loader_service.h"
#include "state/progress/scene_manager_so.h"

namespace redoubt {

struct LevelData;
struct LiveOpsData;
struct SeasonData;

/// Changes scenes, leads from the splash to the main menu, and names what is being played.
class LevelSceneManager : public Manager<LevelSceneManager> {
public:
    // Loading. A request is dropped while another load runs. `isSaveWave` says that the same level goes on.

    static void LoadGame(MainMode mode, Asset<StorySequenceSO> sequence = {}, bool isSaveWave = false);
    static void Load(const std::string& nameScene, Asset<StorySequenceSO> sequence = {}, bool isSaveWave = false);
    /// Unless `CheckLevel` objects.
    static void LoadEventMenu();
    /// True, after telling the player so, if they are not far enough for events.
    static bool CheckLevel();
    /// At once, without a loading screen.
    static void LoadDebugScene();
    /// A new scene is in place and the story told over it is over: the match plays at its own pace again. The match's
    /// clock listens.
    static Signal<>& OnSceneReady();
    static void SkipLoading() { Instance->_levelLoaderService.SkipLoading(); }
    static bool IsLoading() { return Instance->_levelLoaderService.IsLoading(); }
    static bool IsInMainMenu() { return Instance->_levelLoaderService.IsInMainMenu(); }

    /// Shows the part of the store that the link names after its "?". Ignored outside the menu.
    static void OnDeepLinkActivated(const std::string& url);

    // Power-up cooldowns that were skipped for an advertisement in this level.

    static bool CanSkipPowerUpCoolDownWithAdv();
    static int MaxSkipPowerUpCooldownWithAdvCount();
    static int SkipPowerUpCooldownWithAdvCount() { return _skipPowerUpCooldownWithAdvCount; }
    static void SkipPowerUpCoolDownWithAdv() { ++_skipPowerUpCooldownWithAdvCount; }

    // The configuration of the seasons and modes. These and the queries below need no boot.

    static const std::vector<SceneManagerSO::Season>& Seasons() { return SceneManagerSO::Get().GetSeason(); }
    static const std::vector<SceneManagerSO::Season>& Events() { return SceneManagerSO::Get().Events; }
    static const SceneManagerSO::Season& Duel() { return SceneManagerSO::Get().Duel; }
    static const SceneManagerSO::Season& Conveyor() { return SceneManagerSO::Get().Conveyor; }
    static const SceneManagerSO::Season& Train() { return SceneManagerSO::Get().Train; }
    static const SceneManagerSO::Season& Endless() { return SceneManagerSO::Get().Endless; }
    static const SceneManagerSO::Season& ConveyorMode() { return SceneManagerSO::Get().ConveyorMode; }

    /// How the campaign shows its seasons. Any other index gives a record that is coming soon.
    static const SeasonData& GetSeasonData(int season);
    static const std::vector<SeasonData>& GetSeasonsData();
    static int SeasonCount();
    static bool IsSeasonCommingSoon(int season);

    // What is being played, by `GameManager`'s choice of content.

    /// The event whose levels are numbered from now on.
    static void SetLiveOpsData(const LiveOpsData& data);
    static const SceneManagerSO::Season& GetCurrentSeasonInfo();
    static int AddTowerBasePrice();
    static Asset<HangarConfigSO> GetCurrentHangarInfo();

    /// From 1, for a season's index and a level's.
    static int CampaignLevelNumber(int season, int level);
    static int GetCurrentLevelNumber();
    /// "Level-005": the key of the level's data, records and analytics. The very first level is "Level-000" until its
    /// tutorial has been seen, or "Level-000-legacy" on the older tutorial branch until its scripted lesson is through.
    /// The remote branch is added only if the level exists in it.
    static std::string GetCurrentLevelName(bool includeBranch);
    /// With the remote overrides laid over it. Throws if there is no such level.
    static LevelData GetCurrentLevelConfigData();
    /// The level of the match, which the match gives as it starts. Throws once that match is gone.
    static const LevelData& PlayedLevel();
    static void SetPlayedLevel(std::weak_ptr<const LevelData> level);

private:
    void Initialize() override;
    Task RunFirstStart();
    Task OnPrivacyPolicyAccepted();
    Task FollowLink(std::string url);

    static inline int _skipPowerUpCooldownWithAdvCount = 0;
    LevelLoaderService _levelLoaderService;
};

}  // namespace redoubt
