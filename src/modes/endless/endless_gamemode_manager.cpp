/*
 * Runs an endless level from the loaded scene to the exit. On creation the run empties the stored
 * paths and hooks itself to the scene setup, the remote config and the wave spawner. From then on
 * every wave about to start is generated, given its portals and handed to the spawner, and only
 * then is the wave counter raised. That counter decides when the level's progress is reported and,
 * on deactivation, the score, the record, the money and the cards.
 */
#include "modes/endless/endless_gamemode_manager.h"

#include "app/events/event_manager.h"
#include "app/game/game_manager.h"
#include "app/pools/pool_object_manager.h"
#include "app/remote_config/game_remote_config.h"
#include "app/resources/common_resource_manager.h"
#include "app/toasts/toast_manager.h"
#include "app/widgets/time_seconds.h"
#include "base/numbers.h"
#include "combat/cell_menus/turret_trade.h"
#include "engine/animation/tween.h"
#include "engine/text/label.h"
#include "engine/text/translations.h"
#include "level/board/waypoint.h"
#include "level/match/level_manager.h"
#include "level/waves/wave_spawner.h"
#include "meta/menu/ui_main_menu_script.h"
#include "modes/conveyor/generation/enemy_generator.h"
#include "modes/endless/endless_data.h"
#include "modes/endless/endless_mode_so.h"
#include "modes/endless/rouge_manager.h"
#include "modes/endless/run/endless_so.h"
#include "modes/endless/run/map_generator.h"
#include "online/leaderboards/leaderboard_data.h"
#include "online/leaderboards/leaderboard_manager.h"
#include "records/level_data.h"
#include "state/game_state_manager.h"

namespace redoubt {

/// Brings the endless mode's objects into the level scene for an endless run only. The train race borrows the content
/// mode, but is none.
class DisableNotEndless : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_content); }

    void OnCreated() override {
        if (GameManager::CurrentContentMode() == ContentMode::Endless && GameManager::MainMode != MainMode::Train &&
            GameManager::CurrentSeason() == SeasonNumbers::kEndless)
            _content.Create(&Host());
    }

private:
    Template<> _content;
};

REGISTER_COMPONENT(DisableNotEndless);
REGISTER_COMPONENT(EndlessGamemodeManager);

void EndlessGamemodeManager::Describe(Fields& fields) {
    FIELDS(mapGenerator, limitTurretText, portalPoolId);
}

void EndlessGamemodeManager::OnCreated() {
    Instance = this;
    _level = GameManager::CurrentLevel;
    GameStateManager::AddEndless();
    // Of the stored board only the landscape and the base stay.
    LevelLayout& layout = LevelManager::Instance->Config->Layout;
    layout.EmptyCells = {};
    layout.PathCells = {};
    layout.Waypoints = {};
    EventManager::Subscribe(EventKeys::ON_GAME_SCENE_SETUP, this, [this] {
        mapGenerator->OnSceneStartedLoading();
        getMaxTurrets();
    });
    // The config may arrive after the scene is set up, so the cap is read at both moments. A cap
    // that drops below the current count takes no turret away; it only makes RefuseAtCap answer
    // true.
    EventManager::Subscribe(EventKeys::ON_REMOTE_CONFIG_RETRIEVED, this, &EndlessGamemodeManager::getMaxTurrets);
    WaveSpawner::waveAboutToStart.Connect(this, &EndlessGamemodeManager::StartWave);
}

// Both steps read the same counter of started waves and leave it unchanged, so the score and the
// pay agree on the length of the run.
void EndlessGamemodeManager::OnDeactivated() {
    setLeaderboard();
    giveRewards();
}

bool EndlessGamemodeManager::RefuseAtCap() {
    const Ref<EndlessGamemodeManager> run = Instance;
    // Outside an endless run, or without a manager, the answer is false, so the cap never holds
    // back a build in another mode.
    if (!TurretTrade::IsEndless() || !run || run->currentTurrets < run->maxTurrets) return false;
    ToastManager::ShowToast(
        [most = run->maxTurrets] { return Format(Translations::Get("ENDLESS_MAX_TURRET_WARNING"), most); });
    run->WarningText();
    return true;
}

// The lookup throws if the level chosen in the menu lies outside the configured list.
const EndlessLevel& EndlessGamemodeManager::Level() const {
    return CommonResourceManager::EndlessConfig()->levels.at(_level);
}

void EndlessGamemodeManager::getMaxTurrets() {
    maxTurrets = GameRemoteConfig::GetEndlessMaxTurretsActive();
    ChangeTurretCount(0);
}

// A change of 0 only redraws the label, which is how a new cap gets shown. The count stops at 0:
// from 1, a change of -2 gives 0.
void EndlessGamemodeManager::ChangeTurretCount(int change) {
    currentTurrets = std::max(0, currentTurrets + change);
    limitTurretText->SetText(Format("{0}/{1}", currentTurrets, maxTurrets));
}

void EndlessGamemodeManager::WarningText() {
    // A warning may come while the last pulse still runs. Without the cancel and the reset to 1,
    // the new pulse would start from a half-grown label.
    Tween::CancelAll(limitTurretText);
    limitTurretText->Host().SetLocalScale(1);
    Tween::Scale(limitTurretText, 1.15f, 0.15f).PingPong(1);
}

void EndlessGamemodeManager::StartWave() {
    const EndlessSO& config = *Level().randomConfig;
    mapGenerator->setWave(Level(), endlessWaveIndex);
    Wave wave = enemyGenerator.Generate(config, endlessWaveIndex,
                                        CalculateTurretScore({.sniper = 2, .cannon = 3, .rangeShare = 1}));
    WaveSpawner::Instance->levels =
        enemyGenerator.setLevels(config, endlessWaveIndex, wave, RougeManager::Instance->globalLevel);
    EndlessEnemyGenerator::setSurprise(config, endlessWaveIndex);
    // This must precede SetWave, which takes the wave by move; after that its attacks can no
    // longer be relied on.
    setPortals(wave);
    WaveSpawner::Instance->SetWave(std::move(wave), 0);
    // The counter goes up last, so that all the steps above see an index from zero: the first wave
    // is built with 0, and the counter reads 1 afterwards.
    increaseIndex();
}

void EndlessGamemodeManager::setPortals(const Wave& wave) {
    // The exchange leaves the member empty before the loop, so each old portal goes back to the
    // pool once and the list is ready for the new wave.
    for (const Ref<Object>& portal : std::exchange(portals, {})) PoolObjectManager::BackToPool(portal);
    for (const Ref<Waypoint>& road : Waypoint::Waypoints) {
        // A road gets a single portal however many attacks use it, and none if no attack does.
        if (std::ranges::count(wave.Attacks, road->index, &Attack::WaypointIndex) > 0)
            portals.push_back(PoolObjectManager::GetObject(portalPoolId, road->GetPoint(0) + 0.5f));
    }
}

void EndlessGamemodeManager::increaseIndex() {
    // The test is for equality, so progress is reported once in a run, as the 60th wave starts,
    // and not again with every later wave.
    if (++endlessWaveIndex == EndlessLevel::kMilestones[0]) GameStateManager::ProgressEndlessLevel(_level);
}

void EndlessGamemodeManager::setLeaderboard() const {
    // Without a timer the time is posted as 0; otherwise fractions of a second are cut off.
    const int seconds = TimeSeconds::Instance ? TruncateToInt(TimeSeconds::Instance->endTimer()) : 0;
    LeaderboardManager::PostScore(LeaderboardTypes::Endless, kCurrentEndlessBoard,
                                  {Level().Trophies(endlessWaveIndex), seconds, endlessWaveIndex});
}

void EndlessGamemodeManager::giveRewards() const {
    // One is added even if no wave has started, so a run left at once passes on 1. Money and cards
    // need at least one started wave.
    GameStateManager::EndlessSetWave(_level, endlessWaveIndex + 1);
    if (endlessWaveIndex > 0) {
        const EndlessReward prize = Level().MilestoneReward(endlessWaveIndex);
        GameManager::EarnMoney(Level().Cash(endlessWaveIndex) + prize.cash, "EndEvent", {.isEndless = true});
        for (const ConveyorModeHangarInfo& card : prize.cards) GameStateManager::AddEndlessModeCards(card.type, 1);
    }
    // The menu is normally gone with the level scene, and builds its page anew.
    if (UIMainMenuScript::Instance) UIMainMenuScript::Instance->RefreshPage(MainMenuScreenIds::Endless);
}

}  // namespace redoubt
