#pragma once

#include "combat/power_ups/powerup_info.h"
#include "level/data/game_mode.h"
#include "level/data/limitation_info.h"
#include "level/waves/wave.h"

namespace redoubt {

/// The numbers that remote configuration puts in place of a level's own. It is applied whole: what the remote text
/// leaves out takes the default below, not the level's value.
struct LevelConfigSOSerializable {
    GameMode Mode = GameMode::None;
    bool UsePoolRandomConveyor = false;
    uint8_t Health = 10;
    int Money = 100;
    int TwoStars = 5;
    int ThreeStars = 10;
    InflatableInt Reward;
    int Token = 100;
    bool HasExtraPower = true;
    std::vector<LimitationInfo> Turrets;
    std::vector<PowerupInfo> PowerupsInfo;
    std::vector<Wave> Waves;

    void Describe(Fields& fields);
};

}  // namespace redoubt
