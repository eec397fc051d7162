#include "level/enemies/spot_grid.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace redoubt {
namespace {

/// In board cells: a fraction of a turret's reach, so that a search visits some cells of a few enemies each.
constexpr float kCellSide = 1;
/// However far apart the enemies stand, the grid stays small: its cells grow instead.
constexpr float kMostCellsAcross = 64;
/// How much reordering a build may do, for each spot, before it sorts them afresh.
constexpr size_t kMovesPerSpot = 8;
/// From this many spots to a cell on average, a search works out which cells its circle touches. On the busy board of
/// the benches that spares a tenth of the searches with 2,000 enemies, and costs more than it spares with 200.
constexpr size_t kCrowdedPerCell = 8;
/// How many departures between two builds `Forget` keeps count of.
constexpr size_t kMostGone = 16;

bool IsSound(const EnemySpot& spot) {
    return std::isfinite(spot.pos.x) && std::isfinite(spot.pos.y) && std::isfinite(spot.radius) &&
           !std::isnan(spot.priority);
}

int CellsAcross(float extent, float inverseSide) {
    return std::min(static_cast<int>(extent * inverseSide), static_cast<int>(kMostCellsAcross)) + 1;
}

/// A number that orders as the priority does, both zeros as one.
uint32_t SortKey(float priority) {
    const auto bits = std::bit_cast<uint32_t>(priority + 0.f);
    return bits & 0x80000000u ? ~bits : bits | 0x80000000u;
}

}  // namespace

void SpotGrid::Build(std::span<const EnemySpot> spots) {
    _isUsable = true;
    Vec2 low{0};
    Vec2 high{0};
    _largestRadius = 0;
    if (!spots.empty()) low = high = spots.front().pos;
    for (const EnemySpot& spot : spots) {
        _isUsable = _isUsable && IsSound(spot);
        low = glm::min(low, spot.pos);
        high = glm::max(high, spot.pos);
        _largestRadius = std::max(_largestRadius, std::abs(spot.radius));
    }
    if (!_isUsable) {
        low = high = Vec2{0};
        _largestRadius = 0;
    }
    const Vec2 extent = high - low;
    _origin = low;
    _inverseSide = 1 / std::max(kCellSide, std::max(extent.x, extent.y) / kMostCellsAcross);
    _columns = CellsAcross(extent.x, _inverseSide);
    _rows = CellsAcross(extent.y, _inverseSide);

    const size_t count = _isUsable ? spots.size() : 0;
    SortByPriority(spots.first(count));

    // Then a counting sort by cell, which keeps that order within each.
    const int cells = _columns * _rows;
    _starts.assign(cells + 1, 0);
    _cellOf.resize(count);
    // Every spot lies within the bounds, and rounding keeps it there: its offset from the origin is at most the
    // extent, and that, in cells, at most the columns or rows less one, up to a few units in the last place of 64.
    // Only a board whose extent is past the largest float needs the clamp.
    const bool isBounded = std::isfinite(extent.x) && std::isfinite(extent.y);
    _isCrowded = isBounded && count >= kCrowdedPerCell * static_cast<size_t>(cells);
    if (isBounded) {
        for (size_t i = 0; i < count; ++i) _cellOf[i] = CellWithin(spots[i].pos);
    } else {
        for (size_t i = 0; i < count; ++i) _cellOf[i] = Row(spots[i].pos.y) * _columns + Column(spots[i].pos.x);
    }
    for (size_t i = 0; i < count; ++i) ++_starts[_cellOf[i] + 1];
    for (int cell = 0; cell < cells; ++cell) _starts[cell + 1] += _starts[cell];
    _filled.assign(_starts.begin(), _starts.end() - 1);
    _entries.resize(count);
    // Neighbours in the order mostly share a cell, so a run of them is placed from a register rather than through the
    // cell's place in memory, where each would wait for the last to have stored it.
    int run = 0;
    int next = _filled[0];
    for (const uint64_t key : _order) {
        const auto i = static_cast<uint32_t>(key);
        if (_cellOf[i] != run) {
            _filled[run] = next;
            run = _cellOf[i];
            next = _filled[run];
        }
        _entries[next++] = i;
    }
}

void SpotGrid::Forget(int index) {
    if (_order.empty()) return;
    if (_gone.size() == kMostGone) {
        // Past that many, sorting afresh at the next build costs less than numbering the rest again.
        _order.clear();
        _gone.clear();
        return;
    }
    _gone.push_back(static_cast<uint32_t>(index));
}

void SpotGrid::DropGone() {
    if (_gone.empty()) return;
    // Each in the numbering of the last build, in order.
    std::array<uint32_t, kMostGone> gone{};
    const auto first = gone.begin();
    auto last = gone.begin();
    for (uint32_t index : _gone) {
        // The index-th of those still there, counting past those gone before it.
        for (auto earlier = first; earlier != last && *earlier <= index; ++earlier) ++index;
        const auto at = std::upper_bound(first, last, index);
        std::copy_backward(at, last, last + 1);
        *at = index;
        ++last;
    }
    _gone.clear();
    size_t kept = 0;
    for (const uint64_t key : _order) {
        const auto below = std::lower_bound(first, last, static_cast<uint32_t>(key));
        if (below != last && *below == static_cast<uint32_t>(key)) continue;
        _order[kept++] = key - static_cast<uint64_t>(below - first);
    }
    _order.resize(kept);
}

void SpotGrid::SortByPriority(std::span<const EnemySpot> spots) {
    DropGone();
    if (_order.size() > spots.size()) _order.clear();
    while (_order.size() < spots.size()) _order.push_back(_order.size());

    // The index goes in the low half, so that the earlier in the list comes first among equal priorities.
    for (uint64_t& key : _order) {
        const auto at = static_cast<uint32_t>(key);
        key = uint64_t{SortKey(spots[at].priority)} << 32 | at;
    }
    // From one tick to the next only those that overtake others change places, so an insertion sort of the last
    // order has little to do. After a bigger change it would have much, and a full sort takes over.
    size_t budget = kMovesPerSpot * spots.size() + kMovesPerSpot;
    for (size_t at = 1; at < spots.size(); ++at) {
        const uint64_t key = _order[at];
        size_t to = at;
        for (; to > 0 && _order[to - 1] > key && budget > 0; --to, --budget) _order[to] = _order[to - 1];
        _order[to] = key;
        if (budget == 0) {
            std::sort(_order.begin(), _order.end());
            break;
        }
    }
}

}  // namespace redoubt
