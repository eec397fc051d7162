#pragma once

#include "engine/assets/template.h"
#include "level/enemies/enemy_prop.h"
#include "records/enemy_type.h"

// The settings of the enemies' abilities, in data/enemies/AbilityData.yaml. Times are seconds unless they say
// otherwise.
namespace redoubt {

class EnemyAbilityDataSO : public DataAsset {
public:
    void Describe(Fields& fields) override;

    EnemyAbilityType type{};
};

class PulseAbilityDataSO : public EnemyAbilityDataSO {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    /// A ring of radius 1.
    Template<> _template;
    float coolDown = 0;
    /// How long the ring takes to reach its radius.
    float lifeTime = 0;
    float radius = 0;
    float StunTime = 0;
};

class SpawnOnDeathAbilityDataSO : public EnemyAbilityDataSO {
public:
    void Describe(Fields& fields) override;

    EnemyType enemyType{};
    int count = 0;
    float interval = 0;
};

class ShieldAbilityDataSO : public EnemyAbilityDataSO {
public:
    void Describe(Fields& fields) override;

    /// Placed `distance` ahead of its owner, facing right.
    Template<> _template;
    float distance = 0;
    /// The whole opening, in degrees.
    float arc = 0;
};

class AirShipAbilityDataSO : public EnemyAbilityDataSO {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    /// What is dropped: an `AirShipDrop`.
    Template<> _template;
    float coolDown = 0;
    /// When in each cycle the ship takes the ground below it as the target.
    float findTarget = 0;
    /// Of the drop, in cells per second.
    float speed = 0;
};

class BombFreezeAbilityDataSO : public AirShipAbilityDataSO {
public:
    void Describe(Fields& fields) override;

    float radius = 0;
    /// In ticks.
    int stunTime = 0;
};

class AirShipAbilityDropDataSO : public AirShipAbilityDataSO {
public:
    void Describe(Fields& fields) override;

    redoubt::EnemyType EnemyType{};
    /// How far from the base the turrets take a dropped enemy to be.
    int priority = 0;
};

class SoldierAbilityDataSO : public AirShipAbilityDropDataSO {};
class VehicleAbilityDataSO : public AirShipAbilityDropDataSO {};

}  // namespace redoubt
