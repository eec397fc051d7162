/*
 * Works out what is being played from `GameManager`'s mode, season and level: the season's record,
 * the hangar, the level's number, and from that number its name and data. The name is the key into
 * the registered `LevelCatalogue` and the remote overrides. Three things are kept between calls:
 * the event's level numbers, the catalogue and a weak pointer to the level of the match. Each must
 * be set before the queries that read it, which otherwise throw.
 */
#include "app/game/game_manager.h"
#include "app/remote_config/game_remote_config.h"
#include "app/remote_config/remote_config_levels.h"
#include "app/scenes/level_catalogue.h"
#include "app/scenes/level_scene_manager.h"
#include "base/format.h"
#include "base/numbers.h"
#include "liveops/events/live_ops_data_manager.h"
#include "meta/campaign/seasons_config.h"
#include "records/level_data.h"
#include "state/game_state_manager.h"

namespace redoubt {

namespace {

/// The numbers of the levels of the event that was last entered.
std::vector<int> eventLevelNumbers;

const SceneManagerSO::Season& SelectedEventSeason() {
    return LevelSceneManager::Events().at(LiveOpsDataManager::GetCurrentData().HangarIndex);
}

// Throws for a season outside the campaign, such as the negative ones that events use.
const SceneManagerSO::Season& CampaignSeason() {
    return LevelSceneManager::Seasons().at(GameManager::CurrentSeason());
}

std::string LevelName(ContentMode mode, int number) {
    return Format(InfoOf(mode).levelName, number, GameRemoteConfig::ChangeLevels(false) ? "-newmap" : "");
}

/// The first level of the campaign is a lesson until its lesson is through: the data-driven one's, or on the older
/// branch the scripted one's.
std::string FirstLevelName(ContentMode mode) {
    const GameState& player = *GameStateManager::State;
    // The older branch goes by `Tutorial` alone and ignores `SeenTutorials`. Its lesson has a
    // fixed name, so it never gets the "-newmap" ending.
    if (mode == ContentMode::Main && !GameRemoteConfig::IsTutorialBranchNew())
        return player.Tutorial ? LevelName(mode, 1) : "Level-000-legacy";
    return LevelName(mode, player.SeenTutorials.IsGroupTutorialSeen("first-level") ? 1 : 0);
}

}  // namespace

const std::vector<SeasonData>& LevelSceneManager::GetSeasonsData() {
    return SeasonsConfig::Get().Seasons();
}

const SeasonData& LevelSceneManager::GetSeasonData(int season) {
    // Static because callers get a reference to it, which has to outlive the call.
    static const SeasonData kComingSoon{.IsCommingSoon = true};
    return IsIndexOf(GetSeasonsData(), season) ? GetSeasonsData()[season] : kComingSoon;
}

int LevelSceneManager::SeasonCount() {
    return SizeOf(GetSeasonsData());
}

bool LevelSceneManager::IsSeasonCommingSoon(int season) {
    return GetSeasonData(season).IsCommingSoon;
}

void LevelSceneManager::SetLiveOpsData(const LiveOpsData& data) {
    // Positions in this list are the event's level positions, so numbers left from an earlier
    // event would shift them all.
    eventLevelNumbers.clear();
    for (const auto& level : data.levels) eventLevelNumbers.push_back(level.index);
}

const SceneManagerSO::Season& LevelSceneManager::GetCurrentSeasonInfo() {
    // Comes before the switch because a train station has a content mode of its own, which would
    // pick another record.
    if (GameManager::MainMode == MainMode::Train) return Train();
    switch (GameManager::CurrentContentMode()) {
        // Event seasons count down from -1: season -1 is event 0, and season -3 is event 2.
        case ContentMode::Event: return Events().at(-GameManager::CurrentSeason() - 1);
        case ContentMode::Endless: return Endless();
        case ContentMode::Duel: return Duel();
        case ContentMode::ConveyorMode: return ConveyorMode();
        case ContentMode::ConveyorBelt: return Conveyor();
        case ContentMode::Main: break;
    }
    return CampaignSeason();
}

int LevelSceneManager::AddTowerBasePrice() {
    // In a live event the price comes from the record at `HangarIndex`, not from the one that the
    // season number selects. A train station keeps the train's price.
    const bool isEventLevel = GameManager::IsInLiveEvent() && GameManager::MainMode != MainMode::Train;
    return (isEventLevel ? SelectedEventSeason() : GetCurrentSeasonInfo()).AddTowerStartPrice;
}

Asset<HangarConfigSO> LevelSceneManager::GetCurrentHangarInfo() {
    switch (GameManager::CurrentContentMode()) {
        case ContentMode::Event: return SelectedEventSeason().HangarConfig;
        case ContentMode::Endless: return Endless().HangarConfig;
        case ContentMode::Duel: return Duel().HangarConfig;
        case ContentMode::ConveyorMode: return ConveyorMode().HangarConfig;
        case ContentMode::Main:
        // A belt event takes the hangar of the campaign season, although its season record is
        // `Conveyor()`.
        case ContentMode::ConveyorBelt: break;
    }
    return CampaignSeason().HangarConfig;
}

int LevelSceneManager::CampaignLevelNumber(int season, int level) {
    // Season 0, level 0 is number 1, and season 1, level 0 is `kLevelCount` + 1. When seasons are
    // changeable, the season's own `SeasonNumber`, counted from 1, takes the place of its index.
    const int seasonsBefore =
        GameRemoteConfig::GetIsChangeableSeaseon() ? GetSeasonData(season).SeasonNumber - 1 : season;
    return seasonsBefore * Season::kLevelCount + level + 1;
}

int LevelSceneManager::GetCurrentLevelNumber() {
    if (GameManager::IsInLiveEvent()) {
        // A station of the train race plays an event's level without its event.
        const bool isStation = GameManager::MainMode == MainMode::Train;
        // In an event the current level is a position: if the event lists levels 12, 15 and 20,
        // position 1 gives 15. At a station it is already the number.
        return isStation ? GameManager::CurrentLevel : eventLevelNumbers.at(GameManager::CurrentLevel);
    }
    if (GameManager::CurrentContentMode() == ContentMode::Endless) return GameManager::CurrentLevel;
    if (GameManager::CurrentContentMode() == ContentMode::Duel) return 1;
    return CampaignLevelNumber(GameManager::CurrentSeason(), GameManager::CurrentLevel);
}

std::string LevelSceneManager::GetCurrentLevelName(bool includeBranch) {
    const ContentMode mode = GameManager::CurrentContentMode();
    const int number = GetCurrentLevelNumber();
    // Number 1 is special only in modes with a first-level lesson; in the others it is an ordinary
    // level.
    const std::string name =
        number == 1 && InfoOf(mode).firstLevelLesson ? FirstLevelName(mode) : LevelName(mode, number);

    const std::string branch = includeBranch ? GameRemoteConfig::GetLevelBranch() : "";
    // With a branch "-b", "Level-005" becomes "Level-005-b" if the catalogue has that level and
    // otherwise stays as it is. Without a branch the catalogue is not consulted, so none need be
    // registered.
    return !branch.empty() && LevelCatalogue::Get().HasLevel(name + branch) ? name + branch : name;
}

LevelData LevelSceneManager::GetCurrentLevelConfigData() {
    const std::string name = GetCurrentLevelName(true);
    LevelData data = LevelCatalogue::Get().GetLevelData(name);
    // Overrides are looked up by the full name, branch included, and change only this copy of the
    // data.
    if (const auto remote = RemoteConfigLevelManager::GetLevel(name)) data.LoadFromRemoteConfig(remote->Config);
    return data;
}

namespace {
// Not owned: the catalogue must outlive its use here. A later registration replaces an earlier
// one.
const LevelCatalogue* registeredCatalogue = nullptr;
std::weak_ptr<const LevelData> playedLevel;
}  // namespace

const LevelCatalogue& LevelCatalogue::Get() {
    if (!registeredCatalogue) throw std::logic_error("No level catalogue has registered");
    return *registeredCatalogue;
}

void LevelCatalogue::Register(const LevelCatalogue& catalogue) {
    registeredCatalogue = &catalogue;
}

const LevelData& LevelSceneManager::PlayedLevel() {
    const std::shared_ptr<const LevelData> level = playedLevel.lock();
    if (!level) throw std::logic_error("No level is being played");
    // The local pointer lets go on return, so the reference lasts only as long as the match holds
    // its level. Do not keep it.
    return *level;
}

void LevelSceneManager::SetPlayedLevel(std::weak_ptr<const LevelData> level) {
    playedLevel = std::move(level);
}

}  // namespace redoubt
