/*
 * Describes the game modes, looks them up by type, and keeps each mode's announcement state in the
 * preferences.
 */
#include "modes/registry/game_mode_data.h"

#include "platform/storage/preferences.h"

namespace redoubt {

REGISTER_ASSET(GameModeData);
REGISTER_ASSET(GameModeRepository);

void UnlockCondition::Describe(Fields& fields) {
    FIELDS(UnlockType, UnlockConditionValue);
}

ModeAnnouncement GameModeData::Announcement() const {
    // Negative stored numbers are read as 0. The key is the mode's Name, so renaming a mode loses
    // its stored state.
    return static_cast<ModeAnnouncement>(std::max(Preferences::GetInt(Name), 0));
}

void GameModeData::SetAnnouncement(ModeAnnouncement announcement) const {
    Preferences::SetInt(Name, static_cast<int>(announcement));
}

void GameModeData::Describe(Fields& fields) {
    FIELDS(Name, LocalizationName, Description, Type, IsActive, IsCommingSoon, DefaultUnlock, UnlockConditions,
           IconActive, IconDeactive);
}

// Gives the first mode of the type, or an empty asset if there is none.
Asset<GameModeData> GameModeRepository::Get(GameModeType type) const {
    const auto found = std::ranges::find(gameModes, type, [](const auto& mode) { return mode->Type; });
    return found != gameModes.end() ? *found : Asset<GameModeData>();
}

// Appends without looking for duplicates, so Get still finds the earlier mode of a type.
void GameModeRepository::Add(const std::vector<Asset<GameModeData>>& modes) {
    gameModes.insert(gameModes.end(), modes.begin(), modes.end());
}

void GameModeRepository::Describe(Fields& fields) {
    FIELDS(gameModes);
}

}  // namespace redoubt
