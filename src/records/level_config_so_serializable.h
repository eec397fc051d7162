#pragma once

#include <optional>

#include "records/game_mode.h"
#include "records/limitation_info.h"
#include "records/powerup_info.h"
#include "records/wave.h"

namespace redoubt {

struct LevelConfigSO;

/// The numbers that remote configuration puts in place of a level's own. It is applied whole: what the remote text
/// leaves out takes the default below, not the level's value; only waves and reward stay as they were.
struct LevelConfigSOSerializable {
    GameMode Mode = GameMode::None;
    bool UsePoolRandomConveyor = false;
    uint8_t Health = 10;
    int Money = 100;
    int TwoStars = 5;
    int ThreeStars = 10;
    std::optional<InflatableInt> Reward;
    int Token = 100;
    bool HasExtraPower = true;
    /// Both by slot: the level keeps its own turrets and power-ups, and takes their limits and prices.
    std::vector<LimitationInfo> Turrets;
    std::vector<PowerupInfo> PowerupsInfo;
    std::vector<Wave> Waves;

    static LevelConfigSOSerializable FromSO(const LevelConfigSO& level);
    LevelConfigSO& ToSO(LevelConfigSO& level) const;

    /// The part of the override that a stored level and a running one take alike.
    template <class Level>
    void ApplyTo(Level& level) const {
        level.Mode = Mode;
        level.Health = Health;
        level.Money = Money;
        level.TwoStars = TwoStars;
        level.ThreeStars = ThreeStars;
        level.HasExtraPower = HasExtraPower;
        if (Reward) level.CompleteReward = *Reward;
        if (!Waves.empty()) level.Waves = Waves;
        ApplyToSlots(level.Turrets, level.PowerupsInfo);
    }

    void Describe(Fields& fields);

private:
    void ApplyToSlots(std::vector<LimitationInfo>& turrets, std::vector<PowerupInfo>& powerUps) const;
};

}  // namespace redoubt
