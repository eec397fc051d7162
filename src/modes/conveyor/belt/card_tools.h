#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace redoubt {

struct ConveyorItemData;

/// How a card reaches the board: through the markers of turrets, power-ups and extra powers.
namespace CardTools {

/// Marks where the item can go. A power tells the belt by itself when it is used; for a turret `onTurretPlaced` is
/// called, and its markers are returned.
Ref<Object> Offer(const ConveyorItemData& item, std::function<void()> onTurretPlaced);
/// Removes the markers of every kind.
void PutAway(Ref<Object>& turretMarkers);
/// Gives the turret that was just placed the card's level and lifetime.
void EquipLastTurret(const ConveyorItemData& item, int level);
/// After one of its cards, the bag shows what is left and stays shut for a while.
void RestBag();

}  // namespace CardTools
}  // namespace redoubt
