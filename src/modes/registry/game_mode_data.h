#pragma once

#include <string>
#include <vector>

#include "base/named_enum.h"
#include "engine/assets/asset.h"
#include "engine/render/picture.h"
#include "engine/text/translations.h"

namespace redoubt {

NAMED_ENUM(GameModeType, None, Train, Campain, Conveyor, Endless);
NAMED_ENUM(UnlockType, None, ByLevel);

struct UnlockCondition {
    redoubt::UnlockType UnlockType = redoubt::UnlockType::None;
    /// For `ByLevel`, the campaign level that must have been reached.
    int UnlockConditionValue = 0;

    void Describe(Fields& fields);
};

/// How well the player knows a mode. The numbers are stored.
enum class ModeAnnouncement { Never, Announced, Opened };

/// One of the ways to play that the main menu has a tab for.
struct GameModeData : DataAsset {
    /// Also the key of its announcement in the preferences.
    std::string Name;
    TextKey LocalizationName;
    TextKey Description;
    GameModeType Type = GameModeType::None;
    bool IsActive = true;
    bool IsCommingSoon = false;
    /// The player has it from the start, so it is never announced.
    bool DefaultUnlock = false;
    std::vector<UnlockCondition> UnlockConditions;
    Picture IconActive;
    Picture IconDeactive;

    ModeAnnouncement Announcement() const;
    void SetAnnouncement(ModeAnnouncement announcement) const;

    void Describe(Fields& fields) override;
};

/// data/config/GameModeRepository.yaml
struct GameModeRepository : DataAsset {
    const std::vector<Asset<GameModeData>>& AllGameMode() const { return gameModes; }
    int AllGameModesCount() const { return static_cast<int>(gameModes.size()); }
    /// Empty if there is no mode of that type.
    Asset<GameModeData> Get(GameModeType type) const;
    void Add(const std::vector<Asset<GameModeData>>& modes);

    void Describe(Fields& fields) override;

private:
    std::vector<Asset<GameModeData>> gameModes;
};

}  // namespace redoubt
