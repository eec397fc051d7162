/*
 * Works out the gun's numbers from the earned steps of its level, multiplying each value onto the
 * present one. `SetProperty` resets the reach, rate and damage, folds the steps in and only then
 * copies the radii for the range ring.
 */
#include "combat/upgrades/anti_aircraft_gun_upgrade.h"

#include "base/log.h"
#include "base/numbers.h"
#include "combat/turrets/shooter.h"
#include "combat/upgrades/turret_so_extention.h"

namespace redoubt {

REGISTER_COMPONENT(AntiAircraftGunUpgrade);

void AntiAircraftGunUpgrade::SetProperty() {
    TurretData& data = _shooter->Data();
    // From 1, the base step's factor becomes the value itself: a base radius of 4 and a hangar
    // step of 1.5 give 6.
    data.Radius = data.FireRate = data.Damage = 1;
    for (const auto& step : TurretSOExtention::EarnedSteps(*Turret, Level)) Fold(step);
    CurrentRadius = data.Radius;
    CurrentInnerRadius = data.InnerRadius;
}

void AntiAircraftGunUpgrade::Fold(const UpgradesInfo::UpgradeInfo& step) {
    TurretData& data = _shooter->Data();
    for (const auto& [key, value] : step.Sub) {
        switch (key) {
            case UpgradeKey::Radius: data.Radius *= value; break;
            case UpgradeKey::FireRate: data.FireRate *= value; break;
            case UpgradeKey::Damage: data.Damage *= value; break;
            case UpgradeKey::ReducePenetration: data.PenetrateDamageReduction *= value; break;
            // The fraction goes before the multiplication, so 2.9 doubles the count and a value
            // below 1 makes it 0.
            case UpgradeKey::TargetCount: data.TargetCount *= TruncateToInt(value); break;
            default: Log::Info("Invalid Upgrade Key");
        }
    }
}

}  // namespace redoubt
