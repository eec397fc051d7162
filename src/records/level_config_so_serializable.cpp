/*
 * Carries a level's tunable numbers into an override and back onto a level. `ToSO` changes the
 * level it is given and returns that same one. `ApplyTo` does the shared work and passes turrets
 * and power-ups to `ApplyToSlots`.
 */
#include "records/level_config_so_serializable.h"

#include "records/level_config.h"

namespace redoubt {

// `Token` is not set and keeps its default, since `LevelConfigSO` has no such field.
LevelConfigSOSerializable LevelConfigSOSerializable::FromSO(const LevelConfigSO& level) {
    return {.Mode = level.Mode,
            .UsePoolRandomConveyor = level.usePoolRandomConveyor,
            .Health = level.Health,
            .Money = level.Money,
            .TwoStars = level.TwoStars,
            .ThreeStars = level.ThreeStars,
            .Reward = level.CompleteReward,
            .HasExtraPower = level.HasExtraPower,
            .Turrets = level.Turrets,
            .PowerupsInfo = level.PowerupsInfo,
            .Waves = level.Waves};
}

LevelConfigSO& LevelConfigSOSerializable::ToSO(LevelConfigSO& level) const {
    ApplyTo(level);
    // Not part of `ApplyTo`, because the two level types spell this member differently.
    level.usePoolRandomConveyor = UsePoolRandomConveyor;
    return level;
}

void LevelConfigSOSerializable::ApplyToSlots(std::vector<LimitationInfo>& turrets,
                                             std::vector<PowerupInfo>& powerUps) const {
    // Only slots on both sides are touched: with five in the level and three in the override,
    // slots 3 and 4 stay as they were.
    for (size_t slot = 0; slot < std::min(turrets.size(), Turrets.size()); ++slot) {
        const TurretID turret = turrets[slot].TurretID;
        turrets[slot] = Turrets[slot];
        // The assignment above replaced the whole slot, so the level's own turret is put back.
        turrets[slot].TurretID = turret;
    }
    for (size_t slot = 0; slot < std::min(powerUps.size(), PowerupsInfo.size()); ++slot) {
        powerUps[slot].Token = PowerupsInfo[slot].Token;
    }
}

void LevelConfigSOSerializable::Describe(Fields& fields) {
    FIELDS(Mode, UsePoolRandomConveyor, Health, Money, TwoStars, ThreeStars, Reward, Token, HasExtraPower, Turrets,
           PowerupsInfo, Waves);
}

}  // namespace redoubt
