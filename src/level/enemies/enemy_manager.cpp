/*
 * Loads the settings of enemies, their abilities and the wave abilities into one catalogue, and
 * answers look-ups from it. Whichever call comes first builds the catalogue, which is constant
 * afterwards. Kinds of enemy are found by position, so the order of the config matters, while
 * abilities are found by the type in their own settings.
 */
#include "level/enemies/enemy_manager.h"

#include <map>

#include "base/data_error.h"
#include "base/numbers.h"
#include "engine/assets/data.h"
#include "level/enemies/abilities/ability_data.h"
#include "level/enemies/enemy_so.h"
#include "level/waves/wave_ability_data.h"

namespace redoubt {
namespace {

// Keys each document by the type written inside it. A second document with the same type throws,
// where emplace alone would silently keep the first.
template <class Settings>
auto ByType(const std::string& folder) {
    std::map<decltype(Settings::type), Asset<Settings>> all;
    for (const std::string& document : Data::DocumentsIn(folder)) {
        const auto settings = Asset<Settings>::Load(document);
        if (!all.emplace(settings->type, settings).second) throw DataError(document + ": its type is taken");
    }
    return all;
}

template <class Key, class Settings>
Asset<Settings> Lookup(const std::map<Key, Asset<Settings>>& all, Key key) {
    const auto found = all.find(key);
    return found != all.end() ? found->second : nullptr;
}

struct EnemySystem {
    EnemySystem() {
        for (const auto& kind : config->Enemies) {
            // Pushed in config order, so a kind's index equals its EnemyType, as
            // EnemyManagerSO::Validate demands. The members below are already initialised when
            // this body runs.
            enemies.push_back({kind->Template, kind->Atype, kind->value, kind->order, kind->DeathParticle});
        }
    }

    Asset<EnemyManagerSO> config = Asset<EnemyManagerSO>::Load("enemies/EnemyConfig");
    std::vector<EnemyData> enemies;
    std::map<EnemyAbilityType, Asset<EnemyAbilityDataSO>> abilities = ByType<EnemyAbilityDataSO>("enemies/AbilityData");
    Asset<WaveAbilityConfig> waveAbilityConfig = Asset<WaveAbilityConfig>::Load("enemies/WaveAbilityConfig");
    std::map<WaveAbilityType, Asset<WaveAbilityDataSO>> waveAbilities =
        ByType<WaveAbilityDataSO>("enemies/WaveAbilityData");
};

const EnemySystem& Catalogue() {
    // If loading throws, nothing is kept and the next call tries again.
    static const EnemySystem catalogue;
    return catalogue;
}

}  // namespace

REGISTER_COMPONENT(EnemyManager);

void EnemyManager::Initialize() {
    Catalogue();
}

std::vector<EnemyProp> EnemyManager::GetEnemyProps() {
    std::vector<EnemyProp> props;
    for (const auto& kind : Catalogue().config->Enemies) props.push_back(kind->ToProp());
    return props;
}

const EnemyData& EnemyManager::GetEnemyBaseData(EnemyType enemyType) {
    // A negative type turns into a huge size_t, so at() throws for it too.
    return Catalogue().enemies.at(static_cast<size_t>(enemyType));
}

bool EnemyManager::Knows(EnemyType enemyType) {
    return IsIndexOf(Catalogue().enemies, static_cast<int>(enemyType));
}

Asset<EnemyAbilityDataSO> EnemyManager::GetEnemyAbilityBaseData(EnemyAbilityType type) {
    return Lookup(Catalogue().abilities, type);
}

const WaveAbilityConfig& EnemyManager::GetWaveAbilityConfig() {
    return *Catalogue().waveAbilityConfig;
}

Asset<WaveAbilityDataSO> EnemyManager::GetWaveAbilityData(WaveAbilityType type) {
    return Lookup(Catalogue().waveAbilities, type);
}

}  // namespace redoubt
