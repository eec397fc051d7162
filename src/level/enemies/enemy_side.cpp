#include "level/enemies/enemy_side.h"

#include <limits>

namespace redoubt {
namespace {

/// Enough for an ordinary wave.
constexpr size_t kUsualCount = 100;

}  // namespace

int EnemySide::Foremost(Vec2 from, float reach, float innerRadius, EnemyCategory category) const {
    return Foremost(from, reach, innerRadius, category, [](Vec2) { return true; });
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
