#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "base/geometry.h"
#include "level/enemies/enemy_category.h"

namespace redoubt {

/// All that aiming needs to know of an enemy, packed so that a search never has to visit the records.
struct EnemySpot {
    Vec2 pos{};
    float priority = 0;
    float radius = 0;
    EnemyCategory category = EnemyCategory::None;
    bool isInTunnel = false;
};

/// The spots of one board sorted into square cells, so that a search about a point visits only the cells around it
/// and not every enemy. It does not follow the spots: build it again once they have changed.
class SpotGrid {
public:
    void Build(std::span<const EnemySpot> spots);
    /// Keeps what the last build learnt in step with a list that has lost its entry at `index`. A build is quickest
    /// when the list has changed little since the last one. The next build takes the few that left since it in one
    /// pass, where each would have cost a pass of its own.
    void Forget(int index);

    /// False if a spot stands off the finite plane, or has no sound radius or priority: search the list instead.
    bool IsUsable() const { return _isUsable; }
    /// The largest radius of a spot, whatever its sign.
    float LargestRadius() const { return _largestRadius; }

    /// Calls `visit(cell)` with the indices, in the list it was built from, of the spots of each cell that the circle
    /// of radius `radius` about `centre` touches: all those inside it and some more. Both must be finite. Within a
    /// cell the nearest to the base come first, and the earlier in the list among equals.
    template <class Visit>
    void ForEachCellNear(Vec2 centre, float radius, const Visit& visit) const {
        const auto visitRow = [&](int row, int firstColumn, int lastColumn) {
            for (int cell = row * _columns + firstColumn; cell <= row * _columns + lastColumn; ++cell) {
                visit(std::span<const uint32_t>(_entries.data() + _starts[cell], _entries.data() + _starts[cell + 1]));
            }
        };
        if (_isCrowded && VisitsCircle(centre, radius, visitRow)) return;
        const int firstColumn = Column(centre.x - radius);
        const int lastColumn = Column(centre.x + radius);
        const int lastRow = Row(centre.y + radius);
        for (int row = Row(centre.y - radius); row <= lastRow; ++row) visitRow(row, firstColumn, lastColumn);
    }

private:
    /// Visits, in each row, the cells that the circle touches. False if it is too large to work out in floats.
    template <class VisitRow>
    bool VisitsCircle(Vec2 centre, float radius, const VisitRow& visitRow) const {
        // In cells, where each spot lies within its own, and widened by more than rounding could take off.
        const Vec2 at = (centre - _origin) * _inverseSide;
        const float reach = radius * _inverseSide * (1 + kSlack) + kSlack * (1 + std::abs(at.x) + std::abs(at.y));
        if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(reach)) return false;
        // Squared in doubles, which no float's square overflows.
        const double reachSquared = static_cast<double>(reach) * reach;
        const int lastRow = Row(centre.y + radius);
        for (int row = Row(centre.y - radius); row <= lastRow; ++row) {
            const double across = std::max({0.f, static_cast<float>(row) - at.y, at.y - static_cast<float>(row + 1)});
            if (across * across > reachSquared) continue;
            const double half = std::sqrt(reachSquared - across * across);
            visitRow(row, Clamped(static_cast<float>(at.x - half), _columns),
                     Clamped(static_cast<float>(at.x + half), _columns));
        }
        return true;
    }

    /// Takes those that `Forget` noted out of `_order`, and numbers the rest as the list does now.
    void DropGone();
    /// Leaves in `_order` the spots by priority, the earlier first among equals.
    void SortByPriority(std::span<const EnemySpot> spots);
    /// Of a spot within the bounds of the build, which need no clamping: see `Build`.
    int CellWithin(Vec2 pos) const {
        return static_cast<int>((pos.y - _origin.y) * _inverseSide) * _columns +
               static_cast<int>((pos.x - _origin.x) * _inverseSide);
    }

    /// Monotonic in `x`, so a span of the board maps onto a span of columns.
    int Column(float x) const { return Clamped((x - _origin.x) * _inverseSide, _columns); }
    int Row(float y) const { return Clamped((y - _origin.y) * _inverseSide, _rows); }
    /// Far more than the few units in the last place that working out a distance in cells can be off by.
    static constexpr float kSlack = 1e-5f;

    static int Clamped(float cell, int count) {
        if (!(cell > 0)) return 0;
        return cell >= static_cast<float>(count - 1) ? count - 1 : static_cast<int>(cell);
    }

    Vec2 _origin{};
    float _inverseSide = 1;
    int _columns = 1;
    int _rows = 1;
    float _largestRadius = 0;
    bool _isUsable = true;
    /// Whether a search visits only the cells that its circle touches: every spot lies in its cell as the cell's bounds
    /// have it, which only an extent past the largest float can spoil, and the spots crowd the cells enough that
    /// passing some cells by spares more than working out which.
    bool _isCrowded = false;
    /// Where each cell's entries begin in `_entries`, row by row, and one past the last.
    std::vector<int> _starts = {0, 0};
    std::vector<uint32_t> _entries;
    // Kept from one build to the next for their room.
    std::vector<int> _filled;
    std::vector<int> _cellOf;
    /// The spots by priority at the last build: each its priority's sort key in the high half and its index in the
    /// low, which the next build keys afresh.
    std::vector<uint64_t> _order;
    /// The indices given to `Forget` since, each in the list as it was then.
    std::vector<uint32_t> _gone;
};

}  // namespace redoubt
