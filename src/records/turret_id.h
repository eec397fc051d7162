#pragma once

#include "base/named_enum.h"

namespace redoubt {

/// One configuration of a turret: its kind, and the season or mode that it is tuned for. Levels hold the numbers.
NAMED_ENUM(TurretID, None, MG_S1, MG_S2, MG_S3, MG_S4, MG_Duel, MG_Conveyor, Canon_S1, Canon_S2, Canon_S3, Canon_S4,
           Canon_Duel, Canon_Conveyor, Sniper_S1, Sniper_S2, Sniper_S3, Sniper_S4, Sniper_Duel, Sniper_Conveyor,
           TimeWarping_S1, TimeWarping_S2, TimeWarping_S3, TimeWarping_S4, TimeWarping_Duel, TimeWarping_Conveyor,
           Radar_S1, Radar_S2, Radar_S3, Radar_S4, Radar_Duel, Radar_Conveyor, AntiAircraft_S3, AntiAircraft_Conveyor,
           Tar_S4, Tesla_S4, FlameThrower_S4, Mortar_S4, Mirror_Conveyor, MG_Endless, Canon_Endless, Sniper_Endless,
           TimeWarping_Endless, Radar_Endless, MG_Train_S1, MG_Train_S2, MG_Train_S3, Canon_Train_S1, Canon_Train_S2,
           Canon_Train_S3, Sniper_Train_S1, Sniper_Train_S2, Sniper_Train_S3, Radar_Train_S1, Radar_Train_S2,
           Radar_Train_S3, TimeWraping_Train_S1, TimeWraping_Train_S2, TimeWraping_Train_S3, Air_Train_S3,
           Mortar_Conveyor, SuperTower, SuperTowerChild);

}  // namespace redoubt
