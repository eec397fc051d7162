#include "level/enemies/abilities/turret_stun.h"

#include "app/utilities/utilities.h"
#include "combat/turrets/turret_cell.h"
#include "combat/turrets/turret_logic.h"

namespace redoubt {
namespace {

void Stun(TurretLogic& turret, int ticks, const std::string& id) {
    // A pulse stuns anew in every tick, which must not cost an allocation each time.
    for (const auto& effect : turret.effects) {
        if (effect->id != id) continue;
        effect->lifeTime = ticks;
        return;
    }
    TurretLogic::addEffect(turret, std::make_unique<DeactiveEffectTower>(), ticks, id);
}

}  // namespace

void StunTurrets(Vec2 centre, float radius, int ticks, int fixedIndex) {
    const std::string id = Utilities::STUN_ID + std::to_string(fixedIndex);
    for (const Ref<TurretCell>& cell : TurretCell::AvailableTurrets) {
        const Vec2 offset = cell->Position() - centre;
        if (glm::dot(offset, offset) < radius * radius) Stun(*cell->turretLogic, ticks, id);
    }
}

}  // namespace redoubt
