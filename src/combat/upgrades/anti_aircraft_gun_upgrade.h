#pragma once

#include "combat/upgrades/base_turret_upgrade.h"

namespace redoubt {

class Shooter;

/// Upgrades that change only a gun's reach, rate, damage and piercing. Its other numbers are those of its template, and
/// it takes no rogue cards.
class AntiAircraftGunUpgrade : public BaseTurretUpgrade {
public:
    void Init() override { EnterLevel(0); }
    void Upgrade() override;

    void Describe(Fields& fields) override;

private:
    void EnterLevel(int level);
    void Fold(const UpgradesInfo::UpgradeInfo& step);

    Ref<Shooter> _shooter;
};

}  // namespace redoubt
