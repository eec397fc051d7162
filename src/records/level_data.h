#pragma once

#include "engine/assets/asset.h"
#include "records/level_config.h"

namespace redoubt {

struct LevelConfigSOSerializable;
struct StoryLevelConfigSO;

/// The level that is being played or edited, made afresh each time. Its hearts and money change during the match.
struct LevelData {
    GameMode Mode = GameMode::None;
    int ConveyorConfigIndex = 0;
    /// The key of the level's records in the save.
    std::string Name;
    std::string InGameTheme;
    bool IsKill = false;
    uint8_t Health = 10;
    int Money = 100;
    int AddTowerUsedCount = 0;
    InflatableInt CompleteReward;
    /// Hearts that must be left.
    int ThreeStars = 10;
    int TwoStars = 5;
    bool HasExtraPower = true;
    std::vector<Wave> Waves;
    std::vector<LimitationInfo> Turrets = std::vector<LimitationInfo>(5);
    std::vector<PowerupInfo> PowerupsInfo = std::vector<PowerupInfo>(2);
    StoryLevelID StoryID = StoryLevelID::None;
    /// By star.
    std::vector<InflatableInt> SoftCurrencyPiggyBankReward = std::vector<InflatableInt>(3);
    std::vector<InflatableInt> HardCurrencyPiggyBankReward = std::vector<InflatableInt>(3);
    std::vector<int> BalloonWaveIndices;
    LevelLayout Layout;
    bool UsePoolRandomConveyor = false;

    void LoadFromLevelAsset(const LevelConfigSO& level);
    /// The catalogue gives a level no theme, conveyor configuration or kill flag.
    void LoadFromLevelConfigData(const LevelConfigSO& level);
    void LoadFromRemoteConfig(const LevelConfigSOSerializable& changes);

    // The match defines the rest, which ask the hangar, the turrets, the waves and the stories
    // (`level/data/level_data.cpp`).

    /// No turret can be raised beyond what the player has bought for it in the hangar.
    void SetTurretUpgradeLimitationBasedOnHangar();
    /// By the name of the turret's configuration. One that the level does not offer has `Count` 0.
    LimitationInfo GetTurretLimitation(const std::string& turretName) const;

    /// What it costs to save the running wave.
    int SaveWavePrice() const;
    /// Empty for a level without a story.
    Asset<StoryLevelConfigSO> StorySequence() const;
};

}  // namespace redoubt
