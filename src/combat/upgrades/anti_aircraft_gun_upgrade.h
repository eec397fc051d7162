#pragma once

#include "combat/upgrades/shooter_upgrade.h"

namespace redoubt {

/// The upgrades of the anti-aircraft gun. Its stages look and fire as any gun's, but its reach, rate and damage come
/// from the base step of its level and the hangar's steps for it, in every mode, and it takes no rogue cards.
class AntiAircraftGunUpgrade : public ShooterUpgrade {
public:
    void ApplyUpgrade(const UpgradesInfo::UpgradeInfo& /*step*/) override {}

private:
    void SetProperty() override;
    /// Multiplies what it knows, and the whole part of a target count; it passes over any other key.
    void Fold(const UpgradesInfo::UpgradeInfo& step);
};

}  // namespace redoubt
