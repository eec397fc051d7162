#pragma once

#include "engine/assets/template.h"
#include "engine/render/picture.h"
#include "engine/text/translations.h"

namespace redoubt {

/// The blows that the enemy can deal the player's turrets between waves.
NAMED_ENUM(WaveAbilityType, Destroy, SleepByType);

/// How a wave ability is announced.
class WaveAbilityDataSO : public DataAsset {
public:
    void Describe(Fields& fields) override;

    WaveAbilityType type{};
    Picture icon;
    TextKey text;
};

class WaveAbilityConfig : public DataAsset {
public:
    void Describe(Fields& fields) override;

    /// The mark on a doomed turret, and the blast that ends it.
    Template<> TargetTemplate;
    Template<> ExplosionTemplate;
};

}  // namespace redoubt
