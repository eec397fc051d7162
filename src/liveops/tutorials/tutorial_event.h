#pragma once

#include "base/named_enum.h"

namespace redoubt {

/// The moments of play at which a tutorial may start.
NAMED_ENUM(TutorialEvent, None, LevelStart, MoneyEarned, TeleportPowerUpFilled, WaveStarted, WaveEnded, OpenMap,
           TurretPlaced, HeartLost, OpenMenu, OpenMiniShop, OnLevelSceneLoaded);

}  // namespace redoubt
