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

protected:
    /// The numbers of the present `Level`. Outside endless its stage has just put back those of `TurretData::Init`.
    virtual void SetProperty();

    Ref<Shooter> _shooter;

private:
    void Levelup(int stage) override;
    void FitFlame();

    // By stage, for a shooter with a `ShotPresentation`: the barrel and how far it recoils; of twins the second barrel
    // and the muzzles, or else null.
    std::vector<Ref<Object>> allHeaders;
    std::vector<float> moveValue;
    std::vector<Ref<Object>> supportHeader;
    std::vector<Ref<MGUpgrade3FirePointHandler>> allMGUpgrades;
};

}  // namespace redoubt
