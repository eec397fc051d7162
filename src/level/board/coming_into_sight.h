#pragma once

#include "base/numbers.h"

namespace redoubt {

/// The paths and flights begin beyond the field, where a 16:9 window does not see them; but a wider window, or a camera
/// zoomed out, sees a little further, and there what walks or flies onto the board would pop into being. So it fades in
/// over its first cells, and a carrier fades out over its last ones. Only the look changes: the match is the same.
inline float ComingIntoSight(float cellsFromWhereItAppears) {
    constexpr float kCellsOfFading = 1.5f;
    return Clamp01(cellsFromWhereItAppears / kCellsOfFading);
}

}  // namespace redoubt
