/*
 * Names the fields that enemy settings are read into, rejects values the simulation cannot work
 * with, and converts a kind into the units of the simulation.
 */
#include "level/enemies/enemy_so.h"

#include "app/utilities/utilities.h"
#include "base/data_error.h"
#include "base/numbers.h"
#include "level/enemies/views/death_particle.h"
#include "level/enemies/views/enemy_render.h"

namespace redoubt {
namespace {

/// A faster enemy could step over a waypoint in both directions, and never reach it.
constexpr float kSpeedLimit = 6.3f;

}  // namespace

REGISTER_ASSET(EnemySO);
REGISTER_ASSET(EnemyManagerSO);

void EnemySO::Describe(Fields& fields) {
    FIELDS(Type, Category, Template, Atype, speed, baseHealth, x, y, value, order, shadowOffset, DeathParticle,
           abilities, extraHp);
}

void EnemySO::Validate() const {
    if (speed <= 0 || speed >= kSpeedLimit) throw DataError("speed must lie between 0 and 6.3");
    if (baseHealth <= 0) throw DataError("baseHealth must be above 0");
}

EnemyProp EnemySO::ToProp() const {
    // Speed goes from seconds to ticks and the full size is halved: a width of 0.4 and a length of
    // 0.8 give a box of (0.2, 0.4), hence a Radius of 0.3.
    return {Utilities::PerTick(speed), baseHealth, Category, Vec2(x, y) * 0.5f, abilities, shadowOffset, extraHp};
}

void EnemyManagerSO::Describe(Fields& fields) {
    FIELDS(Enemies);
}

void EnemyManagerSO::Validate() const {
    // Lengths are compared too, so a missing or surplus kind fails just as a swapped pair does.
    // EnemyManager relies on this when it uses a type as an index.
    const bool isInOrder =
        std::ranges::equal(Enemies, ValuesOf<EnemyType>(), {}, [](auto& kind) { return kind->Type; });
    if (!isInOrder) throw DataError("Enemies must list every EnemyType, in order");
}

}  // namespace redoubt
