#pragma once

#include "base/named_enum.h"

namespace redoubt {

/// One configuration of a power-up: its kind, and the season or mode that it is tuned for. Levels hold the numbers.
NAMED_ENUM(PowerUpID, None, Mine_S1, Mine_S2, Mine_S3, Mine_S4, Mine_Conveyor, Teleport_S1, Teleport_S2, Teleport_S3,
           Teleport_S4, Teleport_Conveyor, Exoergic_S3, Exoergic_Conveyor, Nuke_S4, AirStrike_S4, Move_Endless,
           Exoergic_Endless, Nuke_Conveyor, AirStrike_Conveyor);

}  // namespace redoubt
