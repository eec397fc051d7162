/*
 * Hands the fields of a wave and its parts to a `Fields` visitor, and totals a wave's enemies.
 */
#include "records/wave.h"

#include "base/fields.h"

namespace redoubt {

void PersonnelCarrierAttackData::Describe(Fields& fields) {
    FIELDS(HasPersonnelCarrier, PersonnelCarrierIndex);
}

void Attack::Describe(Fields& fields) {
    FIELDS(EnemyType, WaypointIndex, Delay, Count, Interval, PersonnelCarrierData, haveSubwaves, subWaves);
}

void ConveyorItemProbability::Describe(Fields& fields) {
    FIELDS(Type, Probability);
}

// Attacks of 5 and 3 enemies give 8; a wave with no attacks gives 0.
int Wave::GetEnemyCount() const {
    int count = 0;
    for (const Attack& attack : Attacks) count += attack.Count;
    return count;
}

void Wave::Describe(Fields& fields) {
    FIELDS(Attacks, ConveyorBeltProbabilities);
}

}  // namespace redoubt
