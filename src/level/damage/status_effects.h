#pragma once

#include <variant>

#include "level/damage/effect_id.h"

// The timed states that weapons leave on what they hit. They are plain values, so renewing one every tick is free.
namespace redoubt {

class BaseDamageable;
struct EnemyVar;

/// Slows an enemy. Tar, stun and time warp share one `slowDown`: the end of a tar or a stun frees it of all three.
struct TarEffect {
    /// The fraction of its speed that it loses.
    float slowPercentage = 0;
};

/// Stops an enemy.
struct FreezeEffect {};

/// Burns for a quarter of `damagePerSec` every 15 ticks.
struct FlameThrowerEffect {
    static constexpr int kTicksPerBurn = 15;

    float damagePerSec = 0;
    int dmgTimer = kTicksPerBurn;

    /// The damage that is due in this tick, mostly none.
    float Burn();
};

struct EnemyEffect {
    using Kind = std::variant<TarEffect, FreezeEffect, FlameThrowerEffect>;

    Kind kind;
    /// Ticks left. Before the id, whose alignment would otherwise pad the effect from 24 bytes to 32.
    int lifeTime = 0;
    EffectId id;
};

/// Fire is all that can befall an obstacle or a carrier.
using FlameThrowerEffectObstacle = FlameThrowerEffect;

struct ObstacleEffect {
    FlameThrowerEffectObstacle flame;
    EffectId id;
    int lifeTime = 0;
};

/// Gives the effect of that id a new lifetime. False if there is none.
template <class Effects>
bool Renew(Effects& effects, EffectId id, int lifeTime) {
    for (auto& effect : effects) {
        if (effect.id != id) continue;
        effect.lifeTime = lifeTime;
        return true;
    }
    return false;
}

/// For the enemy simulation; weapons call `EnemyECS::addEffect`.
void StartEffect(EnemyVar& enemy, const EnemyEffect& effect);
void TickEffects(EnemyVar& enemy);

}  // namespace redoubt
