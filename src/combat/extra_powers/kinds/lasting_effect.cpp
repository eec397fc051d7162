/*
 * Counts down an effect's ticks, lets it act on each, and ends and destroys it when none are left.
 */
#include "combat/extra_powers/kinds/lasting_effect.h"

#include "app/utilities/utilities.h"
#include "combat/cell_menus/turret_trade.h"
#include "combat/extra_powers/extra_power_info_so.h"
#include "combat/power_ups/power_up_timers.h"
#include "combat/upgrades/upgrades_info.h"

namespace redoubt {

void LastingEffect::Begin(const ExtraPowerInfoSO& power) {
    _ticksLeft = power.Ticks(UpgradeKey::Lifetime);
}

void LastingEffect::BeginWithCountdown(const ExtraPowerInfoSO& power) {
    Begin(power);
    if (!TurretTrade::IsConveyor()) return;
    timerUI = PowerUpTimers::Instance->AddTimer(power.SmallSprite, Utilities::WholeSecondsOf(*_ticksLeft));
}

void LastingEffect::Tick() {
    if (!_ticksLeft) return;
    // With a Lifetime of 2 ticks, Act runs on the first two, leaving 1 and then 0, and the third
    // calls End.
    if (*_ticksLeft <= 0) {
        End();
        if (timerUI) timerUI->Host().Destroy();
        return Host().Destroy();
    }
    --*_ticksLeft;
    if (timerUI) timerUI->UpdateTimer(Utilities::WholeSecondsOf(*_ticksLeft));
    Act();
}

}  // namespace redoubt
