/*
 * Registers the two wave ability asset types and lists the fields through which each is described.
 */
#include "level/waves/wave_ability_data.h"

namespace redoubt {

REGISTER_ASSET(WaveAbilityDataSO);
REGISTER_ASSET(WaveAbilityConfig);

void WaveAbilityDataSO::Describe(Fields& fields) {
    FIELDS(type, icon, text);
}

void WaveAbilityConfig::Describe(Fields& fields) {
    FIELDS(TargetTemplate, ExplosionTemplate);
}

}  // namespace redoubt
