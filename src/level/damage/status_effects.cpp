/*
 * Applies, counts down and ends the timed effects on an enemy. `StartEffect` stores an effect and
 * runs the `onSetup` for its kind; `TickEffects` burns, ages and removes effects, then runs the
 * matching `onEnd`. The kinds meet in `slowDown`, which is worked out again from the remaining
 * effects when a tar or a stun ends.
 */
#include "level/damage/status_effects.h"

#include "level/enemies/enemy_ecs.h"
#include "level/enemies/views/enemy_render.h"

namespace redoubt {
namespace {

constexpr float kShareOfBurn = 0.25f;

/// The strongest hold that the enemy's remaining tar and stuns put on it. An effect that ends must not free an enemy
/// that another one still holds.
float RemainingSlowDown(const EnemyVar& enemy) {
    float slowDown = 0;
    for (const EnemyEffect& effect : enemy.effects) {
        if (const auto* tar = std::get_if<TarEffect>(&effect.kind)) slowDown = std::max(slowDown, tar->slowPercentage);
        if (std::holds_alternative<FreezeEffect>(effect.kind)) slowDown = 1;
    }
    return slowDown;
}

void onSetup(EnemyVar& enemy, const TarEffect& tar) {
    // The stronger hold wins: tar of 0.3 on an enemy slowed by 0.5 leaves it at 0.5.
    enemy.slowDown = std::max(enemy.slowDown, tar.slowPercentage);
    if (enemy.Go) enemy.Go->SetActiveTar(true);
}

void onEnd(EnemyVar& enemy, const TarEffect&) {
    enemy.slowDown = RemainingSlowDown(enemy);
    if (enemy.Go) enemy.Go->SetActiveTar(false);
}

void onSetup(EnemyVar& enemy, const FreezeEffect&) {
    enemy.slowDown = 1;
}

void onEnd(EnemyVar& enemy, const FreezeEffect&) {
    enemy.slowDown = RemainingSlowDown(enemy);
}

void onSetup(EnemyVar& enemy, const FlameThrowerEffect&) {
    if (enemy.Go) enemy.Go->SetActiveFire(true);
}

void onEnd(EnemyVar& enemy, const FlameThrowerEffect&) {
    // The ended flame has left the list by now, so one that is found is another that still burns.
    if (enemy.Go && !EnemyECS::SearchEffect<FlameThrowerEffect>(enemy)) enemy.Go->SetActiveFire(false);
}

}  // namespace

float FlameThrowerEffect::Burn() {
    // With the timer at 15, fourteen calls return 0 and the fifteenth returns the burn: 2 for a
    // `damagePerSec` of 8.
    if (--dmgTimer > 0) return 0;
    dmgTimer = kTicksPerBurn;
    return damagePerSec * kShareOfBurn;
}

void StartEffect(EnemyVar& enemy, const EnemyEffect& effect) {
    enemy.effects.push_back(effect);
    std::visit([&](const auto& kind) { onSetup(enemy, kind); }, effect.kind);
}

void TickEffects(EnemyVar& enemy) {
    for (auto effect = enemy.effects.begin(); effect != enemy.effects.end();) {
        // The burn comes before the ageing, so that damage due in the last tick still lands: a
        // fresh flame with a lifetime of 15 burns once and then ends.
        if (auto* flame = std::get_if<FlameThrowerEffect>(&effect->kind)) {
            if (const float damage = flame->Burn(); damage != 0) EnemyECS::TakeDamage(enemy, damage);
        }
        if (--effect->lifeTime > 0) {
            ++effect;
            continue;
        }
        // Copied because `erase` destroys the effect, and erased before `onEnd` because that looks
        // at what remains.
        const EnemyEffect::Kind ended = effect->kind;
        effect = enemy.effects.erase(effect);
        std::visit([&](const auto& kind) { onEnd(enemy, kind); }, ended);
    }
}

}  // namespace redoubt
