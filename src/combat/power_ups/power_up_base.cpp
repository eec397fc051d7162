/*
 * Turns a power-up's upgrade steps into numbers and carries placed power-ups from the pool onto
 * the board and back. PowerupPool::Place takes an object from the pool, and Setup fills it in,
 * lists it in the shared `powerups` and starts its kind through Begin. Remove returns the object
 * to the pool, and OnDeactivated takes it off the list and refreshes the bar. A kind that calls
 * Age from its tick is removed when its timer runs out.
 */
#include "combat/power_ups/power_up_base.h"

#include <algorithm>
#include <vector>

#include "app/pools/pool_object_manager.h"
#include "app/utilities/utilities.h"
#include "base/log.h"
#include "base/numbers.h"
#include "combat/power_ups/power_up_so.h"
#include "combat/power_ups/power_up_status_ui.h"
#include "combat/upgrades/upgrades_info.h"
#include "engine/assets/asset.h"
#include "level/board/base_cell.h"
#include "level/clock/frame_dependent.h"
#include "level/match/opponent.h"
#include "state/progress/game_progress_manager.h"

namespace redoubt {

PowerUpNumbers PowerUpNumbers::Of(const PowerUpSO& config, int hangarLevel,
                                  std::initializer_list<UpgradeKey> usedKeys) {
    PowerUpNumbers numbers;
    const auto& steps = config.UpgradesInfoList.at(0).Upgrade;
    // A level of 0 or -1 runs no step, and a level past the last step takes them all.
    for (int step = 0; step < std::min(hangarLevel, SizeOf(steps)); ++step) {
        for (const auto& [key, value] : steps[step].Sub) {
            if (std::ranges::count(usedKeys, key) == 0) {
                Log::Error("Invalid Upgrade Key");
                continue;
            }
            if (key == UpgradeKey::Radius) numbers.radius *= value;
            if (key == UpgradeKey::FireRate) numbers.fireRate *= value;
            if (key == UpgradeKey::Damage) numbers.damage *= value;
            if (key == UpgradeKey::Lifetime) numbers.lifeTicks += value;
            if (key == UpgradeKey::StunDuration) numbers.stunFactor *= RoundToInt(value);
        }
    }
    // Lifetimes add up in seconds and become ticks once, after the last step; the other numbers
    // multiply.
    numbers.lifeTicks = Utilities::ExactTicks(numbers.lifeTicks);
    return numbers;
}

void PowerUpBase::beforeSync() {
    // Removed power-ups erase themselves from `powerups`, so the loop walks a copy.
    for (const Ref<PowerUpBase>& powerUp : std::vector(powerups)) PowerupPool::Remove(powerUp);
}

void PowerUpBase::Setup(bool player1, Asset<PowerUpSO> config) {
    myConfig = config;
    isPlayer1 = player1;
    powerups.emplace_back(this);
    // Begin comes last, since a kind may read the config and the side in it.
    Begin();
}

void PowerUpBase::OnDeactivated() {
    FrameDependent::OnDeactivated();
    // Erased before the refresh, because Refresh looks for the name in this list before it
    // announces a charge.
    const bool wasPlaced = std::erase(powerups, Ref<PowerUpBase>(this)) > 0;
    if (wasPlaced && PowerUpStatusUI::Instance) PowerUpStatusUI::Instance->RefreshButtons();
}

int PowerUpBase::PlayersLevel() const {
    return GameProgressManager::GetHangarPowerUpUpgrades(myConfig->Name());
}

int PowerUpBase::SidesLevel() const {
    const Opponent::Lockstep* duel = Opponent::InLockstep();
    return isPlayer1 || !duel ? PlayersLevel() : duel->PowerUpLevel(myConfig->Name());
}

void PowerUpBase::Age() {
    if (--timer <= 0) PowerupPool::Remove(this);
}

Ref<PowerUpBase> PowerupPool::GetOne(Asset<PowerUpSO> info, Vec2 pos) {
    return PoolObjectManager::GetObject<PowerUpBase>(NameOf(info->ID), pos);
}

void PowerupPool::Place(Asset<PowerUpSO> info, Vec2 pos, bool isPlayer1) {
    GetOne(info, pos)->Setup(isPlayer1, info);
}

void PowerupPool::PlaceForPlayer(Asset<PowerUpSO> info, Vec2 pos) {
    Opponent::Lockstep* const duel = Opponent::InLockstep();
    if (!duel) return Place(info, pos, true);
    const GridSquare square = GridSquare::Around(pos);
    duel->sendPowerupMsg(info, square.x, square.y);
}

void PowerupPool::Remove(Ref<PowerUpBase> powerUp) {
    PoolObjectManager::BackToPool(Ref<Object>(powerUp->Host()));
}

}  // namespace redoubt
