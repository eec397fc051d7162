#pragma once

namespace redoubt {

/// What a victory meant for the player's record; the victory screens pay by it.
struct LevelFinishedInfo {
    bool NewLevel = false;
    bool NewRecord = false;
    int PreviousStar = 0;
    bool FirstTime = false;

    bool operator==(const LevelFinishedInfo&) const = default;
};

}  // namespace redoubt
