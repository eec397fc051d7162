#include "level/enemies/enemy_var.h"

#include <fmt/core.h>

#include "level/enemies/abilities/enemy_ability.h"

namespace redoubt {
namespace {

/// Tar, a stun and two fires: with room for these, a fight allocates nothing.
constexpr size_t kUsualEffects = 4;

}  // namespace

EnemyVar::EnemyVar() {
    effects.reserve(kUsualEffects);
}

EnemyVar::~EnemyVar() = default;

std::string EnemyVar::toString() const {
    return fmt::format("\ttypeIndex:{}\n\tpos:({}, {})\n\thp:{}\n\tspawnedFrame:{}\n", typeIndex, pos.x, pos.y, health,
                       spawnedFrame);
}

}  // namespace redoubt
