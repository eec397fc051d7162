#pragma once

#include <string>
#include <vector>

namespace redoubt::drive {

/// Where a player could not go on, each in a sentence that names the screens: a lesson that another screen lies over,
/// later in the stack or in a layer drawn in front of it, or a popup that opened while a lesson or a story shows; and a
/// screen on top that no control the player can reach and no back key closes or advances. The second counts only once
/// it has lasted a while, since a screen that ends by itself, or whose buttons come in late, is none.
std::vector<std::string> Impasses();

}  // namespace redoubt::drive
