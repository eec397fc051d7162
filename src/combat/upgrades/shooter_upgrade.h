#pragma once

#include <vector>

#include "combat/upgrades/staged_upgrade.h"

namespace redoubt {

class MGUpgrade3FirePointHandler;
class Shooter;

/// The upgrades of a turret that fires. Each level's numbers are worked out afresh, but in endless they build on the
/// level before.
class ShooterUpgrade : public StagedUpgrade {
public:
    void ApplyUpgrade(const UpgradesInfo::UpgradeInfo& step) override;

    void Describe(Fields& fields) override;

private:
    void Levelup(int stage) override;
    void SetProperty();
    void FitFlame();

    Ref<Shooter> _shooter;
    // By stage, for a shooter with a `ShotPresentation`: the barrel and how far it recoils; of twins the second barrel
    // and the muzzles, or else null.
    std::vector<Ref<Object>> allHeaders;
    std::vector<float> moveValue;
    std::vector<Ref<Object>> supportHeader;
    std::vector<Ref<MGUpgrade3FirePointHandler>> allMGUpgrades;
};

}  // namespace redoubt
