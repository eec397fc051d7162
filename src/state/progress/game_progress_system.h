#pragma once

#include <string>

#include "level/results/level_finished_info.h"
#include "state/record/season.h"

namespace redoubt {

struct LevelData;

/// How far the player has come. It keeps nothing: every answer is read from the record when it is asked for. The game
/// calls it through `GameProgressManager`.
class GameProgressSystem {
public:
    // The campaign. A season that the player has not opened has no stars and no passed levels.

    /// The number of seasons opened, which is the index that the next one gets.
    static int CurrentSeasonIndex();
    static int TotalStarCount();
    static int GetSeasonLevelStars(int seasonIndex);
    static int GetSeasonLevelPassedCount(int seasonIndex);
    static int GetLastSeasonLevelStars();
    static int GetLastSeasonLevelPassedCount();
    /// The first level not yet passed in the newest season, counted from 1 through the whole campaign.
    static int GetLastLevelNumber();
    static std::string GetLastLevelName();
    /// The level before that one, or the first.
    static LevelData GetLastLevelConfig();
    /// Throws when the campaign has no further season.
    static void AddNewSeasonAndSave();

    // The record of the season or mode that is being played. What needs one throws when there is none.

    /// Null when the player has none yet.
    static Season* CurrentSeason();
    /// Tells the records apart in the keys of hangar deliveries.
    static std::string CurrentSeasonString();
    /// Whether it keeps stars at all, even if it has none so far.
    static bool IsCurrentsSeasonHasAnyLevelStar();
    static int GetCurrentSeasonLevelPassedCount();
    /// Keeps the better result of a level. The belt modes keep none. The caller saves.
    static LevelFinishedInfo UpdateStarList(int index, int star);
    /// The number of root upgrades owned. Throws for a turret that the hangar does not have.
    static int GetHangerWeaponUnlockedLevel(std::string_view weaponName);

protected:
    static Season& RequiredSeason();
};

}  // namespace redoubt
