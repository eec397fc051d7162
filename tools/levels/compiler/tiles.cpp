/*
 * Turns a step into its bit in a set of sides.
 */
#include "tools/levels/compiler/tiles.h"

#include <algorithm>

namespace redoubt::levels {

// East is 1, north 2, west 4 and south 8, after their order in kSteps.
Sides SideOf(Spot step) {
    return 1u << (std::ranges::find(kSteps, step) - kSteps.begin());
}

}  // namespace redoubt::levels
