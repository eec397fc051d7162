/*
 * Creates, destroys and prints enemy records.
 */
#include "level/enemies/enemy_var.h"

#include <fmt/core.h>

#include "base/block_pool.h"
#include "level/enemies/abilities/enemy_ability.h"

namespace redoubt {

std::shared_ptr<EnemyVar> EnemyVar::Make() {
    // The record and its reference counts share one pooled block.
    return std::allocate_shared<EnemyVar>(PooledAllocator<EnemyVar>{});
}

EnemyVar::EnemyVar() = default;

// Defined here because destroying the abilities needs EnemyAbility complete, and the header only
// declares it.
EnemyVar::~EnemyVar() = default;

std::string EnemyVar::toString() const {
    return fmt::format("\ttypeIndex:{}\n\tpos:({}, {})\n\thp:{}\n\tspawnedFrame:{}\n", typeIndex, pos.x, pos.y, health,
                       spawnedFrame);
}

}  // namespace redoubt
