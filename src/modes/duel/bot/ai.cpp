/*
 * Drives the duel bot from the tick clock: timers for repair, selling, decisions and income run
 * down in Tick, and when they allow it Decide either spends on defence or starts an attack. The
 * state, set by foreseeing the wave, chooses between the two, and attacks also wait until both
 * sides are past the peaceful waves. The bot acts through the player's own context menus, so each
 * action borrows a menu's cell and puts the player's back. Rating changes are settled on
 * completion of the level or when the bot is deactivated.
 */
#include "modes/duel/bot/ai.h"

#include <algorithm>
#include <utility>

#include "app/events/event_manager.h"
#include "app/utilities/utilities.h"
#include "combat/cell_menus/empty_cell_context_menu.h"
#include "combat/cell_menus/turret_cell_context_menu.h"
#include "combat/power_ups/power_up_context_menu.h"
#include "combat/power_ups/power_up_so.h"
#include "combat/power_ups/power_up_status_ui.h"
#include "combat/power_ups/repair_power_up.h"
#include "combat/turrets/turret_cell.h"
#include "combat/turrets/turret_so.h"
#include "combat/upgrades/base_turret_upgrade.h"
#include "engine/animation/tween.h"
#include "engine/scene/random.h"
#include "level/board/empty_cell.h"
#include "level/board/path_cell.h"
#include "level/clock/tickmanager.h"
#include "level/damage/obstacle_damageable.h"
#include "level/enemies/enemy_ecs.h"
#include "level/hud/top_right_buttons.h"
#include "level/match/level_manager.h"
#include "level/save_wave/wave_saver.h"
#include "level/waves/enemy_sign_controller.h"
#include "level/waves/wave_spawner.h"
#include "modes/duel/bot/last_chance_manager.h"
#include "modes/duel/duel_season.h"
#include "records/level_data.h"
#include "state/game_state_manager.h"

namespace redoubt {
namespace {

constexpr int kWarmUpTicks = 700;
constexpr int kTicksPerIncome = Utilities::ExactTicks(1);
/// It waits this many times as long as the player for its next repair.
constexpr float kRepairHandicap = 1.5f;
constexpr int kLastPeacefulWave = 1;
constexpr int kAttackReserve = 200;
constexpr int kMoneyForSniper = 300;
constexpr int kTooPoorToBuild = 100;
/// The rows of its half that the player may not build on before the attack phase.
constexpr int kBotsHighestRow = 5;

const Opponent::Rules kBotsRules{.speedKey = "multiplayer",
                                 .doublesIncome = true,
                                 .scalesRefundByHealth = true,
                                 .countsDamagePerSecond = true,
                                 .keepsTurretsUnderFire = true,
                                 .offersSavedWave = false,
                                 .showsBothPurses = true,
                                 .shortensSniperShots = true};

float DrawTeleportThreshold() {
    return Random::Game().Range(0.5f, 2.0f);
}

/// Every path runs on a little beyond its base, and an enemy has escaped before it gets to the end of that.
float RoadPastBase(const EnemyVar& enemy) {
    // The length of the path's last segment, which is taken off an enemy's priority to get the
    // road left before escape. Priority 5 with a last segment of 4 leaves 1.
    const int last = EnemyECS::wayPointLastIndex.at(enemy.wayPointIndex);
    return glm::distance(EnemyECS::GetPosition(last), EnemyECS::GetPosition(last - 1));
}

int LevelsInBotsHangar(const std::string& turret) {
    // A turret that the bot's hangar does not list counts as 0 levels, which rules out both
    // snipers and upgrades of that kind.
    const auto* levels = Tickmanager::AiDict.Find(turret);
    return levels ? SizeOf(*levels) : 0;
}

void WithMenuOn(const TurretCell& turret, auto act) {
    TurretCellContextMenu& menu = *TurretCellContextMenu::Instance;
    // The menu is shared with the player, so their selection is kept aside while the bot acts and
    // is back in place before setRemove runs.
    const Ref<BaseTurretUpgrade> players = std::exchange(menu.Cell, turret.upgrade);
    act(menu);
    menu.Cell = players;
    menu.setRemove();
}

}  // namespace

REGISTER_COMPONENT(AI);

AI::AI() : Opponent(kBotsRules) {}

void AI::Describe(Fields& fields) {
    FIELDS(turrets, _portal, attackCooldown, baseMoneyToStartAttack, waypointIndex, isGoldPerSecActive, goldPerSec,
           lastChanceGold, startingPos, _zoneIndicator, _attackSign);
}

void AI::OnCreated() {
    Instance = this;
    Opponent::Instance = this;
    ratingAtStart = GameStateManager::State->Duel->mmr;
    // The limit grows with the player's rating: with a stake of 30, a rating of 100 gives 4, and a
    // rating of 0 still allows 1.
    attackLimit = ratingAtStart / DuelSeason::kStake + 1;
    teleportThrashold = DrawTeleportThreshold();
    attackRandom = Random::Game().Range(0, 2);
    GameStateManager::addToDuelCount();
}

void AI::OnActivated() {
    FrameDependent::OnActivated();
    Tickmanager::SetAdditionalPlaybackSpeed(kBotsRules.speedKey, 2);
    EventManager::SubscribeWhileActive(EventKeys::ON_LEVEL_COMPLETED, this, &AI::addtoMMR);
    EventManager::SubscribeWhileActive(EventKeys::ON_GAME_SCENE_SETUP, this, &AI::SurveyBoard);
}

void AI::OnStart() {
    attackTimer = attackCooldown;
    timerRepair = ColdownTick =
        TruncateToInt(Utilities::ExactTicks(RepairPowerUp::Instance->Coldown) * kRepairHandicap);
    WaveSpawner::OnWaveStarted.Connect(Activation(), [this](int wave) { checkForAttack(wave); });
    WaveSpawner::OnWaveStarted2.Connect(Activation(), [this](int wave) {
        checkForAttack(wave);
        CheckFutureOnWaveSimple(wave);
    });
}

void AI::FrameUpdate() {
    // The exchange clears the flag as it reads it, so the buttons are disabled on the first frame
    // and later frames return here.
    if (!std::exchange(isFirstFrame, false)) return;
    TopRightButtons::Instance->DisableForAi();
    WaveSaver::Instance->DisableForAi();
}

void AI::OnDeactivated() {
    const Ref<LevelManager> match = LevelManager::Instance;
    // Leaving costs the stake only while the match is undecided: the base still has health and the
    // bot has not lost.
    const bool playerHasLeft = match && match->Config->Health != 0 && !_hasLost;
    if (playerHasLeft) GameStateManager::addToMMR(-DuelSeason::kStake);
    GameStateManager::CloseDuelStake();
    FrameDependent::OnDeactivated();
    // Undoes the doubling made on activation, under the same key.
    Tickmanager::SetAdditionalPlaybackSpeed(kBotsRules.speedKey, 1);
}

void AI::OnCellPlaced(EmptyCell& cell) {
    if (IsRunning()) Survey(cell);
}

void AI::OnTurretLeft(TurretCell& turret) {
    // A turret that was not an attacker leaves the count and the timer alone. Levels start at 0,
    // so an attacker of level 2 frees 3 of the limit.
    if (std::erase(attackList, Ref<TurretCell>(turret)) > 0) {
        attackCount -= turret.upgrade->Level + 1;
        attackTimer = attackCooldown;
    }
    CheckFutureOnWaveSimple(0);
}

bool AI::IsClosedToPlayer(const EmptyCell& cell) const {
    return !isAttack && cell.y <= kBotsHighestRow;
}

void AI::addtoMMR() {
    _hasLost = true;
    GameStateManager::addToMMR(DuelSeason::kStake);
}

void AI::checkForAttack(int /*waveIndex*/) {
    const WaveSpawner& waves = *WaveSpawner::Instance;
    // The side that is further behind decides: with wave indexes 3 and 1 the attack phase still
    // waits. Once it has begun, the early return keeps the zone from being animated again.
    if (isAttack || std::min(waves.CurrentWaveIndex(true), waves.CurrentWaveIndex(false)) <= kLastPeacefulWave) return;
    isAttack = true;
    Tween::MoveY(_zoneIndicator, -15, 1.5f).With(Ease::OutCubic);
    Tween::Fade(_zoneIndicator, 0, 1.5f);
}

void AI::Tick() {
    if (timerRepair <= 0) {
        Repair();
    } else {
        --timerRepair;
    }
    if (isAttack) {
        // Each side has its own flag, passed by reference so that the call can use it up.
        GiveLastChance(true, isLastChanceActivate);
        GiveLastChance(false, isLastChanceActivate2);
    }
    if (--createTimer <= 0) SellAttack();
    // Repairs, last chances and selling go on during the warm-up; teleports, decisions and income
    // do not.
    if (tickCounter <= kWarmUpTicks) {
        ++tickCounter;
        return;
    }

    Teleport();
    --pointerTimer;
    setPointer();
    // The attack timer is lowered first in the condition, so it runs on below 0 while another test
    // fails, and the bot decides on the first tick when all of them hold. The attack limit holds
    // back defence spending too.
    if (--attackTimer <= 0 && createTimer <= 0 && attackCount < attackLimit) Decide();
    if (isGoldPerSecActive) PayIncome();
}

void AI::Repair() {
    for (const Ref<TurretCell>& turret : TurretCell::AvailableTurrets) {
        if (turret->isPlayer1) continue;
        const Ref<ObstacleDamageable> health = turret->Get<ObstacleDamageable>();
        // Turrets at half health or more are passed over. All those below it are repaired in one
        // round, and the cooldown restarts only if there was one; otherwise the bot looks again on
        // the next tick.
        if (health->CurrentHealth >= health->MaxHealth / 2) continue;
        health->Repair();
        timerRepair = ColdownTick;
    }
}

void AI::GiveLastChance(bool isPlayer1, bool& isAvailable) const {
    LevelManager& match = *LevelManager::Instance;
    if (!isAvailable || (isPlayer1 ? match.Config->Money : match.Money2) >= kTooPoorToBuild) return;
    const auto isOwnGun = [&](const auto& turret) { return turret->shooter && turret->isPlayer1 == isPlayer1; };
    // Any turret of that side with a shooter rules out the help, however little money is left.
    if (std::ranges::any_of(TurretCell::AvailableTurrets, isOwnGun)) return;

    isAvailable = false;
    LastChanceManager::Instance->Activate(isPlayer1, 2 * lastChanceGold);  // Income counts double.
    match.Pay(isPlayer1, lastChanceGold);
}

void AI::Teleport() {
    // The bot shares the bar with the player.
    if (!PowerUpStatusUI::Instance->GetAvailibility().ValueOr(_portal->Name(), false)) return;
    const auto escaping = std::ranges::find_if(EnemyECS::enemyList2, [&](const auto& enemy) {
        return enemy->health > 0 && enemy->priority - RoadPastBase(*enemy) <= teleportThrashold;
    });
    if (escaping == EnemyECS::enemyList2.end()) return;

    // The menu works on a cell, not on an enemy, so the path cell nearest to the enemy stands in
    // for its position.
    const auto cell = std::ranges::min_element(PathCell::AvailablePaths, {}, [&](const Ref<PathCell>& each) {
        return glm::distance(each->Center(), (*escaping)->pos);
    });
    PowerUpContextMenu& menu = *PowerUpContextMenu::Instance;
    const Ref<PathCell> players = std::exchange(menu.Cell, *cell);
    menu.Create(false, _portal);
    menu.Cell = players;
    // A new threshold is drawn after each use, so the bot does not react at the same distance
    // every time.
    teleportThrashold = DrawTeleportThreshold();
}

void AI::Decide() {
    // Both timers restart before the choice, so a decision that buys nothing still costs the full
    // wait.
    attackTimer = attackCooldown;
    createTimer = createCooldown;
    if (state == MachineState::spend) return SpendMoney();

    const int money = LevelManager::Instance->Money2;
    // Attacking must leave a reserve: with a base amount of 300, the bot waits at 499 and attacks
    // at 500.
    if (!isAttack || money < baseMoneyToStartAttack + kAttackReserve) return;
    const bool snipes =
        LevelsInBotsHangar(KindOf(Towers::Sniper)->Name()) > 0 && money >= kMoneyForSniper && attackRandom == 0;
    Attack(snipes ? Towers::Sniper : Towers::Cannon);
}

void AI::PayIncome() {
    if (++goldTimer < kTicksPerIncome) return;
    goldTimer = 0;
    LevelManager::Instance->UpdateMoney(goldPerSec);
    // Both sides receive the same income at the same moment.
    LevelManager::Instance->UpdateMoney2(goldPerSec);
}

float AI::ReachOf(Towers tower) const {
    // Reads the first step of the first upgrade, which describes a newly built turret. A kind
    // without a radius entry gets a reach of 0.
    const auto& baseStep = KindOf(tower)->UpgradesInfoList.at(0).Upgrade.at(0).Sub;
    const auto radius = std::ranges::find(baseStep, UpgradeKey::Radius, &UpgradesInfo::UpgradeKeyValue::key);
    return radius != baseStep.end() ? radius->Value : 0;
}

bool AI::MayUpgrade(const TurretCell& turret) {
    // Levels start at 0: with 4 levels in the hangar, a turret at level 2 may still rise and one
    // at level 3 may not.
    return turret.upgrade->Level + 1 < LevelsInBotsHangar(turret.upgrade->Turret->Name());
}

Ref<TurretCell> AI::Build(Towers tower, Ref<EmptyCell> cell) const {
    EmptyCellContextMenu& menu = *EmptyCellContextMenu::Instance;
    // This has to come before the exchange, while the menu still holds the player's own cell.
    if (menu.Cell == cell) menu.Finish();  // The player was too slow.
    const Ref<EmptyCell> players = std::exchange(menu.Cell, cell);
    const Ref<TurretCell> built = menu.CreateTurret(KindOf(tower), {.isPlayer1 = false});
    menu.Cell = players;
    TurretCellContextMenu::Instance->setRemove();
    return built;
}

void AI::Upgrade(const TurretCell& turret) {
    WithMenuOn(turret, [](TurretCellContextMenu& menu) { menu.UpgradeEnemy(); });
}

void AI::Sell(const TurretCell& turret) {
    WithMenuOn(turret, [](TurretCellContextMenu& menu) { menu.RemoveTurret(false); });
}

}  // namespace redoubt
