#pragma once

#include "engine/assets/template.h"
#include "level/enemies/enemy_prop.h"
#include "level/themes/asset_type.h"
#include "records/enemy_type.h"

namespace redoubt {

class DeathParticle;
class EnemyRender;

/// One kind of enemy, as data/enemies/kinds.yaml describes it.
class EnemySO : public DataAsset {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    EnemyProp ToProp() const;

    EnemyType Type{};
    EnemyCategory Category = EnemyCategory::Simple;
    /// Its look where no theme has a say.
    redoubt::Template<EnemyRender> Template;
    AssetType Atype{};
    /// Cells per second.
    float speed = 0;
    float baseHealth = 0;
    /// Its full width and length.
    float x = 0;
    float y = 0;
    /// The money for a kill.
    int value = 0;
    /// The sorting order of the first one of a wave.
    int order = 0;
    float shadowOffset = 0.07f;
    redoubt::Template<redoubt::DeathParticle> DeathParticle;
    std::vector<EnemyAbilityType> abilities;
    /// Health per level.
    float extraHp = 0;
};

/// All kinds of enemy, in the order of `EnemyType`.
class EnemyManagerSO : public DataAsset {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    std::vector<Asset<EnemySO>> Enemies;
};

}  // namespace redoubt
