#pragma once

#include <memory>

#include "level/enemies/enemy_prop.h"

namespace redoubt {

struct EnemyVar;

/// Something that an enemy does besides walking. It belongs to the enemy's record.
class EnemyAbility {
public:
    explicit EnemyAbility(const EnemyVar& owner) : enemyData(owner) {}
    virtual ~EnemyAbility() = default;

    virtual void onSpawn() {}
    /// After its owner has moved.
    virtual void Tick() {}
    /// Once a frame, if its owner has a view.
    virtual void GraphicTick() {}
    /// Its owner has been killed, and is still listed.
    virtual void onDead() {}
    /// Its owner leaves the board, in whatever way.
    virtual void onRemoved() {}

protected:
    const EnemyVar& enemyData;
};

namespace EnemyAbilityFactory {

/// Empty if the catalogue has no settings for it.
std::unique_ptr<EnemyAbility> getOne(EnemyAbilityType type, const EnemyVar& enemy);

}  // namespace EnemyAbilityFactory
}  // namespace redoubt
