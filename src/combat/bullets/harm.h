#pragma once

#include "base/geometry.h"
#include "base/ref.h"

namespace redoubt {

class BaseDamageable;
class Object;

/// What the kinds of shots have in common when they do their damage. `isPlayer1` is the side that fired.
namespace Harm {

/// Nothing happens to an object that has no health.
void Strike(const Object& object, float damage, bool isPlayer1);

/// The health of something that a shot has touched on its way. Empty if it has none, or is a turret of that side.
Ref<BaseDamageable> VictimOf(const Object& touched, bool isPlayer1);

struct Blast {
    Vec2 centre{};
    float radius = 0;
    float toEnemies = 0;
    float toObstacles = 0;
};

/// It has to reach an enemy's edge or an obstacle's centre, and spares helicopters and whatever is in a tunnel.
void Explode(const Blast& blast, bool isPlayer1);

}  // namespace Harm

}  // namespace redoubt
