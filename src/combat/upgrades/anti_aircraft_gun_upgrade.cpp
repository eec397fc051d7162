#include "combat/upgrades/anti_aircraft_gun_upgrade.h"

#include "base/log.h"
#include "base/numbers.h"
#include "combat/turrets/shooter.h"
#include "combat/upgrades/turret_so_extention.h"

namespace redoubt {

REGISTER_COMPONENT(AntiAircraftGunUpgrade);

void AntiAircraftGunUpgrade::Upgrade() {
    if (LevelsLeft() == 0) return;
    EnterLevel(Level + 1);
    BaseTurretUpgrade::Upgrade();
}

void AntiAircraftGunUpgrade::Describe(Fields& fields) {
    BaseTurretUpgrade::Describe(fields);
    FIELDS(_shooter);
}

void AntiAircraftGunUpgrade::EnterLevel(int level) {
    Level = static_cast<uint8_t>(level);
    ShowStage(level);
    TurretData& data = _shooter->Data();
    data.Radius = data.FireRate = data.Damage = 1;
    for (const auto& step : TurretSOExtention::EarnedSteps(*Turret, level)) Fold(step);
    CurrentRadius = data.Radius;
}

void AntiAircraftGunUpgrade::Fold(const UpgradesInfo::UpgradeInfo& step) {
    TurretData& data = _shooter->Data();
    for (const auto& [key, value] : step.Sub) {
        switch (key) {
            case UpgradeKey::Radius: data.Radius *= value; break;
            case UpgradeKey::FireRate: data.FireRate *= value; break;
            case UpgradeKey::Damage: data.Damage *= value; break;
            case UpgradeKey::ReducePenetration: data.PenetrateDamageReduction *= value; break;
            case UpgradeKey::TargetCount: data.TargetCount *= TruncateToInt(value); break;
            default: Log::Info("Invalid Upgrade Key");
        }
    }
}

}  // namespace redoubt
