
/*
 * Switches a boost on for the guns of one side and off again when the time is up. `Begin` boosts
 * the turrets that already stand and listens for new ones, while `Tick` waits for `timer` to run
 * out and then resets the guns. Both ways go through `IsOwnGun`, so the same rule decides who
 * gains and who loses the boost.
 */
#include "combat/cell_menus/turret_trade.h"
#include "combat/power_ups/power_up_base.h"
#include "combat/turrets/shooter.h"
#include "combat/turrets/turret_cell.h"
#include "combat/upgrades/upgrades_info.h"

namespace redoubt {

/// Makes every gun of its side fire faster and harder for a while, also those that are built meanwhile.
class ExoergicPowerUp : public PowerUpBase {
public:
    void Tick() override {
        Age();
        if (timer > 0) return;
        for (const Ref<TurretCell>& turret : TurretCell::AvailableTurrets) {
            if (IsOwnGun(*turret)) turret->shooter->InactiveExoergic();
        }
    }

private:
    void Begin() override {
        // Endless play ignores the side's upgrade level and uses level 1.
        _numbers = PowerUpNumbers::Of(*myConfig, TurretTrade::IsEndless() ? 1 : SidesLevel(),
                                      {UpgradeKey::FireRate, UpgradeKey::Damage, UpgradeKey::Lifetime});
        timer = _numbers.lifeTicks;
        for (const Ref<TurretCell>& turret : TurretCell::AvailableTurrets) Boost(*turret);
        TurretCell::OnTurretCreated.Connect(Activation(), [this](Ref<TurretCell> turret) { Boost(*turret); });
    }

    // Turrets without a shooter are left out, which also guards the calls made through that
    // pointer.
    bool IsOwnGun(const TurretCell& turret) const { return turret.shooter && turret.isPlayer1 == isPlayer1; }

    void Boost(const TurretCell& turret) const {
        if (IsOwnGun(turret)) turret.shooter->ActiveExoergic(_numbers.fireRate, _numbers.damage);
    }

    PowerUpNumbers _numbers;
};

REGISTER_COMPONENT(ExoergicPowerUp);

}  // namespace redoubt
