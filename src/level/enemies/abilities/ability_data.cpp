/*
 * Names the fields of the ability settings for loading and rejects timings that the abilities
 * cannot work with. Each `Describe` calls its parent's first, so inherited fields are read along
 * with a class's own.
 */
#include "level/enemies/abilities/ability_data.h"

#include "base/data_error.h"

namespace redoubt {

REGISTER_ASSET(PulseAbilityDataSO);
REGISTER_ASSET(SpawnOnDeathAbilityDataSO);
REGISTER_ASSET(ShieldAbilityDataSO);
REGISTER_ASSET(BombFreezeAbilityDataSO);
REGISTER_ASSET(SoldierAbilityDataSO);
REGISTER_ASSET(VehicleAbilityDataSO);

void EnemyAbilityDataSO::Describe(Fields& fields) {
    FIELDS(type);
}

void PulseAbilityDataSO::Describe(Fields& fields) {
    EnemyAbilityDataSO::Describe(fields);
    FIELDS(_template, coolDown, lifeTime, radius, StunTime);
}

void PulseAbilityDataSO::Validate() const {
    // The ring's growth is divided by its lifetime, so 0 must not get through.
    if (coolDown <= 0 || lifeTime <= 0) throw DataError("coolDown and lifeTime must be above 0");
}

void SpawnOnDeathAbilityDataSO::Describe(Fields& fields) {
    EnemyAbilityDataSO::Describe(fields);
    FIELDS(enemyType, count, interval);
}

void ShieldAbilityDataSO::Describe(Fields& fields) {
    EnemyAbilityDataSO::Describe(fields);
    FIELDS(_template, distance, arc);
}

void AirShipAbilityDataSO::Describe(Fields& fields) {
    EnemyAbilityDataSO::Describe(fields);
    FIELDS(_template, coolDown, findTarget, speed);
}

// Bomb, soldier and vehicle data inherit these checks, since none of them overrides `Validate`.
void AirShipAbilityDataSO::Validate() const {
    if (coolDown <= 0 || speed <= 0) throw DataError("coolDown and speed must be above 0");
    // The timer returns to 0 at `coolDown`: with 5 and a `findTarget` of 6 it would never get
    // there. Equal values work, as the target is taken just before the drop.
    if (findTarget > coolDown) throw DataError("findTarget must not exceed coolDown, or no target is ever taken");
}

void BombFreezeAbilityDataSO::Describe(Fields& fields) {
    AirShipAbilityDataSO::Describe(fields);
    // This stun is in ticks, unlike the pulse's `StunTime`, which is in seconds.
    FIELDS(radius, stunTime);
}

void AirShipAbilityDropDataSO::Describe(Fields& fields) {
    AirShipAbilityDataSO::Describe(fields);
    FIELDS(EnemyType, priority);
}

}  // namespace redoubt
