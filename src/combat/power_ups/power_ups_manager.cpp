/*
 * Indexes the configured power-ups by the name of their id and answers lookups from that index.
 * Initialize has to run before the first lookup, because the static methods read the map through
 * Instance. A bad catalogue or an unknown id ends in a DataError, so callers get no null asset.
 */
#include "combat/power_ups/power_ups_manager.h"

#include "base/data_error.h"
#include "combat/power_ups/power_up_so.h"
#include "engine/assets/asset.h"
#include "level/match/level_manager.h"
#include "records/level_data.h"
#include "records/power_up_id.h"

namespace redoubt {

REGISTER_ASSET(PowerUpsConfig);
REGISTER_COMPONENT(PowerUpsManager);

void PowerUpsConfig::Describe(Fields& fields) {
    FIELDS(PowerUps);
}

void PowerUpsManager::Describe(Fields& fields) {
    FIELDS(_config);
}

void PowerUpsManager::Initialize() {
    for (const Asset<PowerUpSO>& powerUp : _config->PowerUps) {
        Asset<PowerUpSO>& entry = _powerUps.FindOrAdd(NameOf(powerUp->ID));
        // A filled entry means that an earlier power-up took this id. Throwing here keeps the
        // later one from silently replacing it.
        if (entry) throw DataError("two power-ups have the id " + NameOf(powerUp->ID));
        entry = powerUp;
    }
}

Asset<PowerUpSO> PowerUpsManager::GetPowerUp(PowerUpID id) {
    const Asset<PowerUpSO> found = Instance->_powerUps.ValueOr(NameOf(id), nullptr);
    if (!found) throw DataError("there is no power-up " + NameOf(id));
    return found;
}

Asset<PowerUpSO> PowerUpsManager::OfSlot(int slot) {
    return GetPowerUp(LevelManager::Instance->Config->PowerupsInfo.at(slot).PowerupID);
}

}  // namespace redoubt
