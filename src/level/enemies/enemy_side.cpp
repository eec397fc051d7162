#include "level/enemies/enemy_side.h"

#include <limits>

namespace redoubt {
namespace {

/// Enough for an ordinary wave.
constexpr size_t kUsualCount = 100;

}  // namespace

int EnemySide::Foremost(Vec2 from, float reach, float innerRadius, EnemyCategory category) const {
    const float innerSquared = innerRadius * innerRadius;
    int best = -1;
    float bestPriority = std::numeric_limits<float>::infinity();
    for (const EnemySpot& spot : _spots) {
        const Vec2 offset = spot.pos - from;
        const float squared = offset.x * offset.x + offset.y * offset.y;
        const float outer = reach + spot.radius;
        if (squared > outer * outer || spot.priority >= bestPriority) continue;
        if (squared <= innerSquared || spot.isInTunnel || !Overlaps(spot.category, category)) continue;
        best = static_cast<int>(&spot - _spots.data());
        bestPriority = spot.priority;
    }
    return best;
}

void EnemySide::Add(std::shared_ptr<EnemyVar> enemy, float radius, EnemyCategory category) {
    enemy->listIndex = Count();
    _spots.push_back({.radius = radius, .category = category});
    UpdateSpot(*enemy);
    _list.push_back(std::move(enemy));
}

void EnemySide::Remove(int index) {
    At(index).listIndex = -1;
    _list.erase(_list.begin() + index);
    _spots.erase(_spots.begin() + index);
    for (int later = index; later < Count(); ++later) At(later).listIndex = later;
}

void EnemySide::Clear() {
    for (const auto& enemy : _list) enemy->listIndex = -1;
    _list.clear();
    _spots.clear();
    _list.reserve(kUsualCount);
    _spots.reserve(kUsualCount);
}

}  // namespace redoubt
