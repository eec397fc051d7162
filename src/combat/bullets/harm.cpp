/*
 * Deals the damage of shots to whatever has health, one object at a time or all around a blast. A
 * blast first goes through the `EnemySide` that belongs to the firing side and then through the
 * board's obstacles, which have to pass `VictimOf` before `Strike` hurts them.
 */
#include "combat/bullets/harm.h"

#include "app/utilities/utilities.h"
#include "combat/turrets/turret_cell.h"
#include "level/board/obstacle_cell.h"
#include "level/damage/base_damageable.h"
#include "level/enemies/enemy_ecs.h"

namespace redoubt {

namespace {

void BlastEnemies(const Harm::Blast& blast, const EnemySide& side) {
    const std::span<const EnemySpot> spots = side.Spots();
    for (size_t index = 0; index < spots.size(); ++index) {
        const EnemySpot& spot = spots[index];
        const float reach = blast.radius + spot.radius;
        // The enemy's own radius widens the reach, so touching its edge is enough: a blast of 1.5
        // against a radius of 0.25 reaches 1.75, compared as 3.0625 to spare the square root.
        if (Utilities::LengthSquared(spot.pos - blast.centre) > reach * reach || spot.isInTunnel) continue;
        EnemyVar& enemy = side.At(static_cast<int>(index));
        if (enemy.Type() != EnemyType::Helicopter) EnemyECS::TakeDamage(enemy, blast.toEnemies);
    }
}

void BlastObstacles(const Harm::Blast& blast, bool isPlayer1) {
    // One that breaks leaves the board's list, so they are gathered first.
    static std::vector<Ref<ObstacleCell>> reached;
    reached.clear();
    for (const Ref<ObstacleCell>& obstacle : ObstacleCell::AvailableObstacles) {
        if (glm::distance(obstacle->Center(), blast.centre) <= blast.radius) reached.push_back(obstacle);
    }
    for (const Ref<ObstacleCell>& obstacle : reached) {
        // An earlier strike in this loop may have broken this one, so it is looked at again when
        // its turn comes.
        if (obstacle && obstacle->IsActive() && Harm::VictimOf(obstacle->Host(), isPlayer1))
            Harm::Strike(obstacle->Host(), blast.toObstacles, isPlayer1);
    }
}

}  // namespace

void Harm::Strike(const Object& object, float damage, bool isPlayer1) {
    if (const Ref<BaseDamageable> health = object.Get<BaseDamageable>()) health->TakeDamage(damage, false, isPlayer1);
}

Ref<BaseDamageable> Harm::VictimOf(const Object& touched, bool isPlayer1) {
    const Ref<TurretCell> turret = touched.Get<TurretCell>();
    if (turret && turret->isPlayer1 == isPlayer1) return nullptr;
    return touched.Get<BaseDamageable>();
}

void Harm::Explode(const Blast& blast, bool isPlayer1) {
    BlastEnemies(blast, EnemyECS::Side(isPlayer1));
    BlastObstacles(blast, isPlayer1);
}

}  // namespace redoubt
