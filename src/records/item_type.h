#pragma once

#include "base/named_enum.h"

namespace redoubt {

/// The kinds of card: turrets at three levels, power-ups and extra powers. Saves hold the numbers.
NAMED_ENUM(ItemType, MG, Cannon, Sniper, TimeWarping, Radar, AntiAircraft, Mirror, Teleport, Mine, Exoergic,
           ChangeTower, ExoergicExtra, Fire, Freeze, ObstacleKiller, UpgradeExtra, LifeExtra, None, Mortar = 19,
           AirStrike = 22, Nuke, MG2, Cannon2, Sniper2, TimeWarping2, Radar2, AntiAircraft2, MG3, Cannon3, Sniper3,
           TimeWarping3, Radar3, AntiAircraft3, Move, Mortar2, Mortar3, SuperTower);

}  // namespace redoubt
