/*
 * Keeps a board's list, its spots and the grid over them in step. Changes only mark the grid
 * stale, and the next search that needs it builds it, so many changes in a row cost one build.
 */
#include "level/enemies/enemy_side.h"

#include <cmath>
#include <utility>

namespace redoubt {
namespace {

/// Enough for an ordinary wave.
constexpr size_t kUsualCount = 100;

}  // namespace

int EnemySide::Foremost(Vec2 from, float reach, float innerRadius, EnemyCategory category) const {
    return Foremost(from, reach, innerRadius, category, [](Vec2) { return true; });
}

const SpotGrid& EnemySide::Grid() const {
    if (std::exchange(_isGridStale, false)) _grid.Build(_spots);
    return _grid;
}

bool EnemySide::MarkNear(Vec2 centre, float reach) const {
    const SpotGrid& grid = Grid();
    const float half = std::abs(reach) + grid.LargestRadius();
    if (!grid.IsUsable() || !std::isfinite(centre.x) || !std::isfinite(centre.y) || !std::isfinite(half)) return false;
    // Rounds up to whole words: 65 spots take (65 + 63) / 64 = 2.
    _marks.assign((_spots.size() + kMarkBits - 1) / kMarkBits, 0);
    grid.ForEachCellNear(centre, half + SearchMargin(centre, half), [&](std::span<const uint32_t> cell) {
        // Index 70 sets bit 6 of word 1. Reading the bits upwards later restores list order, which
        // the cells do not follow.
        for (const uint32_t index : cell) _marks[index / kMarkBits] |= uint64_t{1} << (index % kMarkBits);
    });
    return true;
}

float EnemySide::SearchMargin(Vec2 from, float half) {
    constexpr float kShare = 1e-3f;
    // It grows with the numbers involved, as rounding errors do: from (3, 4) with a half of 5 it
    // is 0.001 * 13 = 0.013.
    return kShare * (1 + half + std::abs(from.x) + std::abs(from.y));
}

void EnemySide::Add(std::shared_ptr<EnemyVar> enemy, float radius, EnemyCategory category) {
    enemy->listIndex = Count();
    _mayHoldDead = true;
    _spots.push_back({.radius = radius, .category = category});
    // Needs listIndex set and the spot pushed, since it writes to the spot at that index.
    UpdateSpot(*enemy);
    _list.push_back(std::move(enemy));
}

void EnemySide::Remove(int index) {
    _isGridStale = true;
    _grid.Forget(index);
    // Must come before the erase, after which this index means the next enemy.
    At(index).listIndex = -1;
    _list.erase(_list.begin() + index);
    _spots.erase(_spots.begin() + index);
    for (int later = index; later < Count(); ++later) At(later).listIndex = later;
}

void EnemySide::Clear() {
    _isGridStale = true;
    _mayHoldDead = false;
    for (const auto& enemy : _list) enemy->listIndex = -1;
    _list.clear();
    _spots.clear();
    _list.reserve(kUsualCount);
    _spots.reserve(kUsualCount);
}

}  // namespace redoubt
