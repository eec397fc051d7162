/*
 * Answers what the cell menus need to know before a turret is built, upgraded or sold: caps, the
 * next level and the refund. The answers come from the game mode, the level's limits and the
 * turret itself. Nothing here moves money or changes a turret, so the functions can be called in
 * any order and as often as a menu redraws.
 */
#include "combat/cell_menus/turret_trade.h"

#include "app/game/game_manager.h"
#include "base/numbers.h"
#include "combat/turrets/turret_cell.h"
#include "combat/turrets/turret_so.h"
#include "combat/upgrades/base_turret_upgrade.h"
#include "level/damage/obstacle_damageable.h"
#include "level/match/level_manager.h"
#include "level/match/opponent.h"
#include "records/level_data.h"

namespace redoubt {

namespace {

constexpr double kRefundShare = 0.75;

bool IsTrainRace() {
    return GameManager::MainMode == MainMode::Train;
}

}  // namespace

bool TurretTrade::IsEndless() {
    return GameManager::CurrentContentMode() == ContentMode::Endless;
}

bool TurretTrade::IsConveyor() {
    return GameManager::CurrentModeInfo().playsCards;
}

bool TurretTrade::IsOffered(const LimitationInfo& limit) {
    return limit.Upgrade != 0 || IsTrainRace();
}

// A `Count` of zero or less means there is no cap. With an `Upgrade` of 0 the answer is also no,
// and `IsOffered` is the one that decides about such a kind.
bool TurretTrade::IsAtCap(const TurretSO& turret, const LimitationInfo& limit) {
    if (limit.Upgrade == 0 || limit.Count <= 0) return false;
    const auto counts = [&](const Ref<TurretCell>& cell) {
        return !cell->IsReadOnly && cell->upgrade->Turret && &*cell->upgrade->Turret == &turret;
    };
    return std::ranges::count_if(TurretCell::AvailableTurrets, counts) >= limit.Count;
}

// The last level is tested first, so a finished turret reads as `Max` in each mode. The level's
// limit applies outside the endless mode and the train race: with a limit of 3, a turret at
// `Level` 2 is locked, since 2 + 1 == 3.
TurretTrade::NextLevel TurretTrade::NextLevelOf(const BaseTurretUpgrade& turret) {
    if (turret.LevelsLeft() <= 0) return NextLevel::Max;
    if (IsEndless() || IsTrainRace()) return NextLevel::ForSale;
    const int limit = LevelManager::Instance->Config->GetTurretLimitation(turret.Turret->Name()).Upgrade;
    return turret.Level + 1 == limit ? NextLevel::LockedByLevel : NextLevel::ForSale;
}

// With 250 in money, a price of 100 and five levels left, it gives 2. The test of `value` keeps a
// price of zero from being divided by.
int TurretTrade::AffordableUpgrades(int money, int value, int levelsLeft) {
    return value > 0 ? std::max(0, std::min(money / value, levelsLeft)) : 0;
}

// A value of 100 at level 2 gives 0.75 * 100 * 3 = 225, and 300 in the endless mode, where the
// factor is 4.
int TurretTrade::Refund(int value, int level, bool isEndless) {
    return TruncateToInt(kRefundShare * value * (level + (isEndless ? 2 : 1)));
}

int TurretTrade::RefundOf(const BaseTurretUpgrade& turret) {
    const int whole = Refund(turret.Value, turret.Level, IsEndless());
    const Ref<ObstacleDamageable> health = turret.Get<ObstacleDamageable>();
    if (!Opponent::Now().scalesRefundByHealth || !health) return whole;
    // The health is a share from 0 to 1 and the result is cut, not rounded: at half health a
    // refund of 225 becomes 112.
    return TruncateToInt(Clamp01(health->CurrentHealth / health->MaxHealth) * static_cast<float>(whole));
}

}  // namespace redoubt
