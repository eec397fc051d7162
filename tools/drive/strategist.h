#pragma once

#include <optional>

#include "base/ref.h"

namespace redoubt {
class BaseTurretUpgrade;
class EmptyCell;
class EmptyCellContextMenuButton;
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
/// It never sells, clears obstacles, builds a radar or uses a power.
std::optional<Purchase> ChoosePurchase();

}  // namespace redoubt::drive
