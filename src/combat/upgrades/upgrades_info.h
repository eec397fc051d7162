#pragma once

#include <vector>

#include "base/fields.h"
#include "base/named_enum.h"

namespace redoubt {

/// The number of a turret that an upgrade changes.
NAMED_ENUM(UpgradeKey, Radius, FireRate, Damage, TargetCount, ReducePenetration, Lifetime, Influence, Duration,
           StunDuration, DamagePerSec, ArcAngle, InnerRadius, ExplosionRange, SlowDownDuration, SlowDownPercent,
           LifeTime, Duration2, AoeDamage, StartAngle, EndAngle);

/// What makes up one level of a turret. In data it is a list of steps, and a step is a map from key to value:
///
///     - [{Radius: 2.2, FireRate: 0.25, Damage: 5}, {Damage: 1.2}]
struct UpgradesInfo {
    using KeyEnum = UpgradeKey;

    struct UpgradeKeyValue {
        KeyEnum key{};
        float Value = 0;
    };

    /// One step, and also what a rogue card grants. Its entries apply in order.
    struct UpgradeInfo {
        std::vector<UpgradeKeyValue> Sub;

        void Read(const Json& json, const Reading& reading);
        Json Write() const;
    };

    /// The base step, then one for each sub-upgrade that the hangar sells for the level.
    std::vector<UpgradeInfo> Upgrade;

    void Read(const Json& json, const Reading& reading);
    Json Write() const;
};

}  // namespace redoubt
