/*
 * Copies a stored level into the one to be played, and lays the remote numbers over it. The remote
 * step must follow a load, which would otherwise overwrite it.
 */
#include "records/level_data.h"

#include "records/level_config_so_serializable.h"

namespace redoubt {

void LevelData::LoadFromLevelAsset(const LevelConfigSO& level) {
    LoadFromLevelConfigData(level);
    InGameTheme = level.inGameTheme;
    ConveyorConfigIndex = level.ConveyorConfigIndex;
    IsKill = level.isKill;
}

// Theme, conveyor configuration, kill flag and `AddTowerUsedCount` are not reset here, so a reused
// object would keep its old ones.
void LevelData::LoadFromLevelConfigData(const LevelConfigSO& level) {
    Mode = level.Mode;
    UsePoolRandomConveyor = level.usePoolRandomConveyor;
    Name = level.Name;
    Health = level.Health;
    Money = level.Money;
    CompleteReward = level.CompleteReward;
    TwoStars = level.TwoStars;
    ThreeStars = level.ThreeStars;
    HasExtraPower = level.HasExtraPower;
    BalloonWaveIndices = level.BalloonWaveIndices;
    Waves = level.Waves;
    // The default five slots give way to as many as the level lists.
    Turrets = level.Turrets;
    PowerupsInfo = level.PowerupsInfo;
    StoryID = level.StoryID;
    SoftCurrencyPiggyBankReward = level.SoftCurrencyPiggyBank;
    HardCurrencyPiggyBankReward = level.HardCurrencyPiggyBank;
    Layout = level.Layout;
}

void LevelData::LoadFromRemoteConfig(const LevelConfigSOSerializable& changes) {
    changes.ApplyTo(*this);
    // `ApplyTo` leaves this flag to its callers.
    UsePoolRandomConveyor = changes.UsePoolRandomConveyor;
}

}  // namespace redoubt
