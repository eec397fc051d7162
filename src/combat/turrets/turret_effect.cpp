/*
 * Puts a turret to sleep for a stun and, when it ends, scans the effects still listed for another
 * stun.
 */
#include "combat/turrets/turret_effect.h"

#include "combat/turrets/turret_logic.h"

namespace redoubt {

void DeactiveEffectTower::onSetup() {
    turret->Deactivate();
}

void DeactiveEffectTower::onEnd() {
    const auto isStun = [](const auto& effect) { return dynamic_cast<DeactiveEffectTower*>(effect.get()) != nullptr; };
    if (std::ranges::none_of(turret->effects, isStun)) turret->Activate();
}

}  // namespace redoubt
