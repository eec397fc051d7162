#pragma once

#include "base/named_enum.h"

namespace redoubt {

/// The templates that a theme can replace.
NAMED_ENUM(AssetType, MgBullet, CannonBullet, RocketBullet, SniperBullet, MortarBullet, TeslaBullet, TarBullet,
           SimpleSoldier, BigSoldier, Jeep, Truck, Light, Medium, Heavy1, Heavy2, Maus, Heavy3, Helicopter, Pulser,
           Spawner, Shielder, HeavySoldier, ShockwaveBullet, AirShipBomb, AirShipSoldier, AirShipVehicle);

}  // namespace redoubt
