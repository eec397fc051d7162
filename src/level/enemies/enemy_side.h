#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "base/signal.h"
#include "level/enemies/enemy_var.h"
#include "level/enemies/spot_grid.h"

namespace redoubt {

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
        const auto isTarget = [&](const EnemySpot& spot) {
            const Vec2 offset = spot.pos - from;
            const float squared = offset.x * offset.x + offset.y * offset.y;
            const float outer = reach + spot.radius;
            if (squared > outer * outer || squared <= innerSquared) return false;
            return !spot.isInTunnel && Overlaps(spot.category, category) && accepts(offset);
        };

        Best best;
        const SpotGrid& grid = Grid();
        const float half = std::abs(reach) + grid.LargestRadius();
        if (grid.IsUsable() && std::isfinite(from.x) && std::isfinite(from.y) && std::isfinite(half)) {
            grid.ForEachCellNear(from, half + SearchMargin(from, half),
                                 [&](std::span<const uint32_t> cell) { TakeForemostOfCell(cell, best, isTarget); });
        } else {
            for (int index = 0; index < Count(); ++index) {
                if (!best.Holds(_spots[index], index) && isTarget(_spots[index])) best.Take(_spots[index], index);
            }
        }
        return best.index;
    }

    /// Calls `visit(index)`, in list order, for each enemy whose spot may lie within `reach` of `centre`: all those
    /// that do and some that do not, which `visit` tells apart. A spot's radius is taken into account, as far as the
    /// largest radius goes. `visit` must not add or remove enemies.
    void ForEachNear(Vec2 centre, float reach, const auto& visit) const {
        if (_isMarking || !MarkNear(centre, reach)) {
            for (int index = 0; index < Count(); ++index) visit(index);
            return;
        }
        // A look nested in `visit` would mark over these, so it looks at every enemy instead.
        const MarkingScope marking(*this);
        for (size_t word = 0; word < _marks.size(); ++word) {
            for (uint64_t bits = _marks[word]; bits != 0; bits &= bits - 1) {
                visit(static_cast<int>(word * kMarkBits) + std::countr_zero(bits));
            }
        }
    }

    /// Calls `affect(record)`, in list order, for each enemy near `centre` whose spot `isIn` accepts; `reach` is as
    /// for `ForEachNear`. The spots are looked at a batch ahead, and the lasting effects of the enemies found are asked
    /// for from memory together, rather than each when it comes to be affected. `affect` may deal damage and effects,
    /// but must not add or remove enemies.
    void AffectWhere(Vec2 centre, float reach, const auto& isIn, const auto& affect) const {
        constexpr int kBatch = 32;
        std::array<int, kBatch> found{};
        int count = 0;
        const auto affectFound = [&] {
            for (int at = 0; at < count; ++at) affect(At(found[at]));
            count = 0;
        };
        ForEachNear(centre, reach, [&](int index) {
            if (!isIn(_spots[index])) return;
            found[count++] = index;
            PrefetchEffects(index);
            if (count == kBatch) affectFound();
        });
        affectFound();
    }

    /// With the index of an enemy that has passed a point of its path.
    Signal<int> OnWaypointChanged;

private:
    friend class EnemyECS;

    void Add(std::shared_ptr<EnemyVar> enemy, float radius, EnemyCategory category);
    void Remove(int index);
    void Clear();
    /// Starts to bring that enemy's record into the cache, if there is one.
    void Prefetch(int index) const {
        if (index < Count()) __builtin_prefetch(_list[index].get());
    }
    /// The line of memory where that enemy's list of effects begins, and the next, where the first of them ends.
    void PrefetchEffects(int index) const {
        constexpr int kLine = 64;
        const auto* effects = reinterpret_cast<const char*>(&_list[index]->effects);
        __builtin_prefetch(effects);
        __builtin_prefetch(effects + kLine);
    }
    void UpdateSpot(const EnemyVar& enemy) {
        _isGridStale = true;
        EnemySpot& spot = _spots[enemy.listIndex];
        spot.pos = enemy.pos;
        spot.priority = enemy.priority;
        spot.isInTunnel = enemy.IsInTunnel();
    }

    /// The target found so far: the nearest to the base, and the earlier of equals.
    struct Best {
        int index = -1;
        float priority = std::numeric_limits<float>::infinity();

        /// True if that spot cannot beat it, nor can any after it in a cell.
        bool Holds(const EnemySpot& spot, int at) const {
            return spot.priority > priority || (spot.priority == priority && (index < 0 || at > index));
        }
        void Take(const EnemySpot& spot, int at) {
            index = at;
            priority = spot.priority;
        }
    };

    /// A cell lists its spots by priority, so the first target in it is its best, and a spot that cannot beat the
    /// best so far ends the cell.
    void TakeForemostOfCell(std::span<const uint32_t> cell, Best& best, const auto& isTarget) const {
        for (const uint32_t index : cell) {
            const auto at = static_cast<int>(index);
            if (best.Holds(_spots[index], at)) return;
            if (isTarget(_spots[index])) return best.Take(_spots[index], at);
        }
    }

    static constexpr int kMarkBits = 64;
    /// Marks in `_marks` the enemies of the grid's cells about that circle. False if the grid cannot tell them.
    bool MarkNear(Vec2 centre, float reach) const;
    /// While the marks are being read.
    struct MarkingScope {
        explicit MarkingScope(const EnemySide& side) : _side(side) { _side._isMarking = true; }
        MarkingScope(const MarkingScope&) = delete;
        MarkingScope& operator=(const MarkingScope&) = delete;
        ~MarkingScope() { _side._isMarking = false; }

    private:
        const EnemySide& _side;
    };

    /// The grid of the spots as they are now, built again after any change.
    const SpotGrid& Grid() const;
    /// What the search adds to the square about a turret so that rounding cannot leave an enemy in reach outside it.
    static float SearchMargin(Vec2 from, float half);

    std::vector<std::shared_ptr<EnemyVar>> _list;
    std::vector<EnemySpot> _spots;
    mutable SpotGrid _grid;
    mutable bool _isGridStale = true;
    /// One bit an enemy, by its place in the list: those that `ForEachNear` visits.
    mutable std::vector<uint64_t> _marks;
    mutable bool _isMarking = false;
    /// Whether an enemy may have come or been left without health since the last look for the dead, which would
    /// otherwise touch every record in every tick only to find them all alive.
    bool _mayHoldDead = false;
};

}  // namespace redoubt
