#pragma once

#include <vector>

#include "combat/turrets/time_warp_look.h"
#include "combat/upgrades/staged_upgrade.h"

namespace redoubt {

class Radar;
class TimeWarping;
struct TurretData;

/// The upgrades of a radar or a time warp. They follow their own table in every mode; in endless each level of it
/// multiplies onto the one before.
class FieldUpgrade : public StagedUpgrade {
protected:
    void SetProperty(TurretData& data);
    /// A rogue card widens the circle, or by its `Influence` multiplies `strength`; its other keys are the guns'.
    static void ApplyCard(const UpgradesInfo::UpgradeInfo& step, float& radius, float& strength, float mostStrength);
};

class RadarUpgrade : public FieldUpgrade {
public:
    void ApplyUpgrade(const UpgradesInfo::UpgradeInfo& step) override;
    void Describe(Fields& fields) override;

private:
    void Levelup(int stage) override;

    Ref<Radar> _radar;
};

class TimeWarpingUpgrade : public FieldUpgrade {
public:
    void ApplyUpgrade(const UpgradesInfo::UpgradeInfo& step) override;
    void Describe(Fields& fields) override;

private:
    void Levelup(int stage) override;

    Ref<TimeWarping> _timeWarping;
    // By stage.
    std::vector<HeaderManager> myHeaders;
    std::vector<Color> allParticleColors;
};

}  // namespace redoubt
