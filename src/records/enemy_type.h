#pragma once

#include "base/named_enum.h"

namespace redoubt {

/// The kinds of enemy, in the order of their catalogue. Levels hold the numbers.
NAMED_ENUM(EnemyType, SimpleSoldier, BigSoldier, Jeep, Truck, Light, Medium, Heavy1, Heavy2, Maus, Heavy3, Helicopter,
           Pulser, Spawner, Shielder, HeavySoldier, AirShipBomb, AirShipSoldier, AirShipVehicle);

}  // namespace redoubt
