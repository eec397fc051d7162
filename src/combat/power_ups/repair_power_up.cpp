/*
 * Runs the button of the repair power-up as a small state machine. While the timer is above zero,
 * a tap offers a paid recharge; at zero, it marks the player's turrets with borders and waits for
 * a choice. Done ends that wait and takes the borders away.
 */
#include "combat/power_ups/repair_power_up.h"

#include <algorithm>
#include <utility>

#include "app/analytics/log_manager.h"
#include "app/pools/pool_manager.h"
#include "app/utilities/utilities.h"
#include "base/numbers.h"
#include "combat/power_ups/power_up_status_ui.h"
#include "combat/turrets/turret_cell.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace redoubt {

namespace {

constexpr int kRepairRechargeTokens = 30;

}  // namespace

REGISTER_COMPONENT(RepairPowerUp);

void RepairPowerUp::Describe(Fields& fields) {
    FIELDS(Coldown, _button, TimerImage, borderTemplate, activeImg);
}

void RepairPowerUp::OnCreated() {
    Instance = this;
    timer = ColdownTick();
    _button->Clicked.Connect(this, &RepairPowerUp::Use);
}

int RepairPowerUp::ColdownTick() const {
    return Utilities::TruncatedTicks(Coldown);
}

void RepairPowerUp::Tick() {
    if (timer > 0) --timer;
    // The fill grows as the timer falls: 50 of 200 ticks left give 0.75. The lower bound of 1
    // avoids a division by zero when the cool-down truncates to no ticks.
    TimerImage->SetFill(1 - static_cast<float>(timer) / static_cast<float>(std::max(ColdownTick(), 1)));
}

void RepairPowerUp::Use() {
    // A second tap cancels the choice, and Done(false) starts no cool-down.
    if (inUse) return Done(false);
    if (timer > 0) {
        // The dialog may outlive this component, so the callback checks its reference first. A
        // recharge only zeroes the timer, and the player has to tap again to use the power-up.
        return PowerUpStatusUI::OpenRechargePowerup(activeImg, kRepairRechargeTokens,
                                                    [self = Ref<RepairPowerUp>(this)] {
                                                        if (self) self->OnRecharge();
                                                    });
    }
    inUse = true;
    for (const Ref<TurretCell>& turret : TurretCell::AvailableTurrets) {
        if (turret->isPlayer1) borders.push_back(PoolManager::Show(borderTemplate, turret->Position()));
    }
}

void RepairPowerUp::Done(bool isUsed) {
    inUse = false;
    if (isUsed) timer = ColdownTick();
    for (const Ref<Object>& border : std::exchange(borders, {})) PoolManager::Push(border);
}

void RepairPowerUp::OnRecharge() {
    timer = 0;
    LogManager::RechargePowerup(Host().Name());
}

}  // namespace redoubt
