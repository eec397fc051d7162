#pragma once

#include <optional>

#include "base/ref.h"

namespace redoubt {
class BaseTurretUpgrade;
class EmptyCell;
class EmptyCellContextMenuButton;
class ObstacleCell;
}  // namespace redoubt

namespace redoubt::drive {

/// A turret to build, or else one to upgrade.
struct Purchase {
    int price = 0;
    Ref<EmptyCellContextMenuButton> button{};
    Ref<EmptyCell> cell{};
    Ref<BaseTurretUpgrade> turret{};
};

/// What a fair player of the running level would buy next, or save up for: whatever adds the most damage for its price
/// along the routes of this wave and the next two, the weakly held ones first. Empty if nothing would help.
/// It never sells, builds a radar or uses a power.
std::optional<Purchase> ChoosePurchase();

/// True as the wave of that number starts, counted as `look` counts it; never for 0.
bool HasReachedWave(int wave);

/// The obstacle, anchor or unchained boss that pays soonest, among those that only idle turrets would turn to.
Ref<ObstacleCell> ChooseObstacle();

}  // namespace redoubt::drive
