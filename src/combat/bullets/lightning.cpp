/*
 * Draws an arc between two ends that follow their enemies, and counts its ticks down until it goes
 * back to the pool. `Init` sets the ends but places nothing, so `move` has to come before the arc
 * is shown.
 */
#include "combat/bullets/lightning.h"

#include "app/pools/pool_manager.h"
#include "app/utilities/utilities.h"
#include "base/numbers.h"
#include "engine/render/lightning_bolt.h"
#include "level/enemies/enemy_var.h"

namespace redoubt {

REGISTER_COMPONENT(Lightning);

void Lightning::End::Follow() {
    if (!enemy) return;
    position = enemy->pos;
    // The position is taken before the enemy is let go, so the end stays where it died.
    if (enemy->health <= 0) enemy = nullptr;
}

void Lightning::Describe(Fields& fields) {
    FIELDS(lr, realStart, realEnd);
}

void Lightning::Init(End from, End to, float seconds) {
    start = std::move(from);
    end = std::move(to);
    lifeTime = Utilities::RoundedTicks(seconds);
    isActive = true;
}

void Lightning::move() {
    start.Follow();
    end.Follow();
    realStart->SetPosition(start.position);
    realEnd->SetPosition(end.position);
    lr->SetEnds(start.position, end.position);
}

void Lightning::Tick() {
    if (--lifeTime <= 0) deactive();
}

void Lightning::deactive() {
    // A second call does nothing, or the pool would be handed the same arc twice.
    if (!std::exchange(isActive, false)) return;
    start = end = {};
    PoolManager::Push(Host());
}

}  // namespace redoubt
