#include "level/board/road_tile.h"

#include <array>
#include <bit>

namespace redoubt {
namespace {

constexpr Sides kAllSides = 0b1111;
/// As they are drawn: west and east; east and south; all but north; all.
constexpr std::array<Sides, 4> kShapes{0b0101, 0b1001, 0b1101, kAllSides};

Sides TurnedSides(Sides sides, int quarters) {
    return (sides << quarters | sides >> (4 - quarters)) & kAllSides;
}

}  // namespace

RoadTile RoadTile::Joining(Sides sides) {
    if (std::has_single_bit(sides)) sides |= TurnedSides(sides, 2);
    for (size_t shape = 0; shape < kShapes.size(); ++shape) {
        for (int quarters = 0; quarters < 4; ++quarters) {
            if (TurnedSides(kShapes[shape], quarters) == sides) return {shape, 90.f * static_cast<float>(quarters)};
        }
    }
    return {};
}

}  // namespace redoubt
