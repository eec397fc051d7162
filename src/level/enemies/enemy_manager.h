#pragma once

#include <vector>

#include "app/boot/base_initializer.h"
#include "engine/assets/template.h"
#include "level/enemies/enemy_prop.h"
#include "level/themes/asset_type.h"
#include "records/enemy_type.h"

namespace redoubt {

class DeathParticle;
class EnemyAbilityDataSO;
class EnemyRender;
class WaveAbilityConfig;
class WaveAbilityDataSO;
enum class WaveAbilityType;

/// How a kind of enemy is shown, and what it is worth.
struct EnemyData {
    Template<EnemyRender> _template;
    AssetType Atype{};
    int Value = 0;
    int Order = 0;
    Template<redoubt::DeathParticle> DeathParticle;
};

/// The catalogue of enemies, of their abilities and of the abilities that strike between waves. It is read once, at the
/// boot or when it is first asked.
class EnemyManager : public Manager<EnemyManager> {
public:
    /// In the order of `EnemyType`.
    static std::vector<EnemyProp> GetEnemyProps();
    /// Throws for a kind that the catalogue lacks.
    static const EnemyData& GetEnemyBaseData(EnemyType enemyType);
    static bool Knows(EnemyType enemyType);

    /// Empty if the ability has no settings.
    static Asset<EnemyAbilityDataSO> GetEnemyAbilityBaseData(EnemyAbilityType type);
    static const WaveAbilityConfig& GetWaveAbilityConfig();
    static Asset<WaveAbilityDataSO> GetWaveAbilityData(WaveAbilityType type);

private:
    void Initialize() override;
};

}  // namespace redoubt
