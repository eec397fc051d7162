/*
 * Turns the configured list of turrets into a map by id and answers lookups from it through the
 * manager's `Instance`. `Validate` checks the same list for entries that would make such a lookup
 * misleading.
 */
#include "combat/turrets/turrets_manager.h"

#include <set>

#include "combat/turrets/turret_so.h"

namespace redoubt {

REGISTER_ASSET(TurretsConfig);
REGISTER_COMPONENT(TurretsManager);

void TurretWrapData::Describe(Fields& fields) {
    FIELDS(ID, Config);
}

void TurretsConfig::Describe(Fields& fields) {
    FIELDS(Turrets);
}

void TurretsConfig::Validate() const {
    std::set<TurretID> seen;
    for (const auto& [id, config] : Turrets) {
        // A duplicate has to fail here, because `emplace` in `Initialize` would silently keep the
        // first entry and ignore the second.
        if (!seen.insert(id).second) throw DataError(NameOf(id) + " is listed twice");
        if (config->ID != id) throw DataError(NameOf(id) + " is given the turret " + NameOf(config->ID));
    }
}

Asset<TurretSO> TurretsManager::GetTurret(TurretID id) {
    // Without a manager the answer is null and not an exception, so a caller must allow for both.
    if (!Instance) return nullptr;
    const auto found = Instance->_turrets.find(id);
    if (found == Instance->_turrets.end()) throw DataError("the catalogue has no turret " + NameOf(id));
    return found->second;
}

void TurretsManager::Describe(Fields& fields) {
    FIELDS(_config);
}

void TurretsManager::Initialize() {
    for (const auto& [id, config] : _config->Turrets) _turrets.emplace(id, config);
}

}  // namespace redoubt
