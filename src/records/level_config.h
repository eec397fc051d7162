#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/game_mode.h"
#include "records/inflatable_int.h"
#include "records/level_layout.h"
#include "records/limitation_info.h"
#include "records/powerup_info.h"
#include "records/story_level_id.h"
#include "records/wave.h"

namespace redoubt {

/// A level as it ships with the game and as the editor copies and pastes it. Its name is that of its file.
struct LevelConfigSO {
    std::string Name;
    GameMode Mode = GameMode::None;
    std::string inGameTheme;
    int ConveyorConfigIndex = 0;
    bool isKill = false;
    uint8_t Health = 10;
    int Money = 100;
    int TwoStars = 5;
    int ThreeStars = 10;
    StoryLevelID StoryID = StoryLevelID::None;
    bool HasExtraPower = true;
    /// The waves, from 0, that bring a prize balloon.
    std::vector<int> BalloonWaveIndices;
    std::vector<LimitationInfo> Turrets;
    std::vector<PowerupInfo> PowerupsInfo;
    /// By star.
    std::vector<InflatableInt> SoftCurrencyPiggyBank;
    std::vector<InflatableInt> HardCurrencyPiggyBank;
    std::vector<Wave> Waves;
    LevelLayout Layout;
    InflatableInt CompleteReward;
    bool usePoolRandomConveyor = false;

    std::string GetJSON() const;
    /// What the text leaves out stays as it is. Throws `DataError`, and has then changed nothing.
    void FillLevelAssetFromJson(const std::string& json);

    void CopyToClipboard() const;
    /// Both throw as `FillLevelAssetFromJson` does.
    void PasteFromClipboard();
    void PasteLayoutFromClipboard();

    void Describe(Fields& fields);
};

/// A level of the downloadable catalogue: the same, with its name among the fields.
struct LevelConfigData : LevelConfigSO {
    static LevelConfigData FromSO(const LevelConfigSO& level) { return {level}; }

    void Describe(Fields& fields);
};

/// The catalogue's document.
struct LevelList {
    std::vector<LevelConfigData> Levels;

    void Describe(Fields& fields);
};

}  // namespace redoubt
