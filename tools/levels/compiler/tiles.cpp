#include "tools/levels/compiler/tiles.h"

#include <algorithm>
#include <bit>

namespace redoubt::levels {
namespace {

constexpr Sides kAllSides = 0b1111;
/// As they are drawn: west and east; east and south; all but north; all.
constexpr std::array<Sides, 4> kShapes{0b0101, 0b1001, 0b1101, kAllSides};

Sides Turned(Sides sides, int quarters) {
    return (sides << quarters | sides >> (4 - quarters)) & kAllSides;
}

}  // namespace

Sides SideOf(Spot step) {
    return 1u << (std::ranges::find(kSteps, step) - kSteps.begin());
}

Tile Tile::Joining(Sides sides) {
    if (std::has_single_bit(sides)) sides |= Turned(sides, 2);
    for (size_t shape = 0; shape < kShapes.size(); ++shape) {
        for (int quarters = 0; quarters < 4; ++quarters) {
            if (Turned(kShapes[shape], quarters) == sides) return {shape, 90.f * static_cast<float>(quarters)};
        }
    }
    return {};
}

}  // namespace redoubt::levels
