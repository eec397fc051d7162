#pragma once

#include "modes/conveyor/mode_cards.h"
#include "state/record/season.h"

namespace redoubt {

/// A score whose post to the leaderboard failed, and that waits to be sent again.
struct EndlessSetLeaderboardData {
    int newScore = 0;
    int time = 0;
    int wave = 0;
    /// Sent with every try, so that the server counts the score once however often it arrives.
    std::string requestId;

    bool operator==(const EndlessSetLeaderboardData&) const = default;
    void Describe(Fields& fields);
};

/// The player's saved progress in the endless mode.
struct EndlessData : Season {
    /// The level of each turret, and its experience towards the next, in the order of `EndlessTurretsSO`.
    std::vector<int> hangarTurrets;
    std::vector<int> turretsXp;
    bool isFirstTime = true;
    int week = -1;
    std::vector<ModeCards> cards;
    /// The index of the highest unlocked level.
    int level = 0;
    bool isFirstRewardGiven = false;
    /// The best wave of each level.
    std::vector<int> wave;
    std::vector<EndlessSetLeaderboardData> notSubmitted;

    void Describe(Fields& fields);
};

}  // namespace redoubt
