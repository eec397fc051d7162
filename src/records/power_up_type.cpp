/*
 * Maps each power kind to a fixed asset name. The switch covers every enumerator and has no
 * default, so only a value outside the enum reaches the fallback after it.
 */
#include "records/power_up_type.h"

namespace redoubt {

std::string GetPowerUpName(PowerUpType type) {
    switch (type) {
        case PowerUpType::None: return "";
        case PowerUpType::Hammer: return "ObstacleKillerExtraPower";
        case PowerUpType::FreezePath: return "FreezeExtraPower";
        case PowerUpType::FireWall: return "FireExtraPower";
        case PowerUpType::ChangeTower: return "ChangeTowerExtraPower";
        case PowerUpType::Hero: return "ExoergicExtraPower";
        case PowerUpType::SuperTower: return "SuperTowerExtraPower";
    }
    return "null";
}

}  // namespace redoubt
