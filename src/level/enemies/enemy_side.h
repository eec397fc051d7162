#pragma once

#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "base/signal.h"
#include "level/enemies/enemy_category.h"
#include "level/enemies/enemy_var.h"

namespace redoubt {

/// All that aiming needs to know of an enemy, packed so that a search never has to visit the records.
struct EnemySpot {
    Vec2 pos{};
    float priority = 0;
    float radius = 0;
    EnemyCategory category = EnemyCategory::None;
    bool isInTunnel = false;
};

/// The enemies on one board, in the order they came. Only `EnemyECS` adds, moves and removes them. Damage and effects
/// remove nobody, so a weapon may deal them while it walks the list.
class EnemySide {
public:
    const std::vector<std::shared_ptr<EnemyVar>>& List() const { return _list; }
    /// In step with the list: scan these, and touch `At(i)` only for those that matter.
    std::span<const EnemySpot> Spots() const { return _spots; }
    int Count() const { return static_cast<int>(_list.size()); }
    EnemyVar& At(int index) const { return *_list[index]; }

    /// The index of the enemy that a turret should shoot, or -1: of those above ground and of the category, whose hit
    /// circle is in reach and whose centre is beyond `innerRadius`, the nearest to the base. The earlier wins a tie.
    int Foremost(Vec2 from, float reach, float innerRadius, EnemyCategory category) const;
    /// Of those whose offset from the turret it `accepts`.
    int Foremost(Vec2 from, float reach, float innerRadius, EnemyCategory category, const auto& accepts) const {
        const float innerSquared = innerRadius * innerRadius;
        int best = -1;
        float bestPriority = std::numeric_limits<float>::infinity();
        for (const EnemySpot& spot : _spots) {
            const Vec2 offset = spot.pos - from;
            const float squared = offset.x * offset.x + offset.y * offset.y;
            const float outer = reach + spot.radius;
            if (squared > outer * outer || spot.priority >= bestPriority) continue;
            if (squared <= innerSquared || spot.isInTunnel || !Overlaps(spot.category, category)) continue;
            if (!accepts(offset)) continue;
            best = static_cast<int>(&spot - _spots.data());
            bestPriority = spot.priority;
        }
        return best;
    }

    /// With the index of an enemy that has passed a point of its path.
    Signal<int> OnWaypointChanged;

private:
    friend class EnemyECS;

    void Add(std::shared_ptr<EnemyVar> enemy, float radius, EnemyCategory category);
    void Remove(int index);
    void Clear();
    void UpdateSpot(const EnemyVar& enemy) {
        EnemySpot& spot = _spots[enemy.listIndex];
        spot.pos = enemy.pos;
        spot.priority = enemy.priority;
        spot.isInTunnel = enemy.IsInTunnel();
    }

    std::vector<std::shared_ptr<EnemyVar>> _list;
    std::vector<EnemySpot> _spots;
};

}  // namespace redoubt
