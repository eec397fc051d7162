#pragma once

#include <vector>

#include "base/geometry.h"
#include "level/enemies/enemy_category.h"

namespace redoubt {

NAMED_ENUM(EnemyAbilityType, pulse, spawnOnDead, shield, AirshipBomb, AirshipDropSoldier, AirshipDropVehicle);

/// What the simulation needs to know of one kind of enemy.
struct EnemyProp {
    /// Cells per tick.
    float speed = 0;
    float baseHealth = 0;
    EnemyCategory category = EnemyCategory::None;
    /// Half its width and half its length.
    Vec2 box{};
    std::vector<EnemyAbilityType> abilityTypes;
    float shadowOffset = 0;
    /// Health per level.
    float extraHp = 0;

    /// What weapons have to reach.
    float Radius() const { return (box.x + box.y) / 2; }
};

}  // namespace redoubt
