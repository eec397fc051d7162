#pragma once

#include "state/record/season.h"

namespace redoubt {

/// The player's saved standing in the duel.
struct DuelSeason : Season {
    /// What a duel adds to the rating or takes from it.
    static constexpr int kStake = 10;

    /// The rating; never below 0.
    int mmr = 0;
    int playCount = 0;
    /// Until the rating first changes.
    bool isFirstTime = true;
    /// While a duel against the bot is played. One that the game never saw end, as when it was killed, costs the
    /// stake when the record is next loaded, as walking out of it does.
    bool isStakeOpen = false;

    void Describe(Fields& fields) {
        Season::Describe(fields);
        FIELDS(mmr, playCount, isFirstTime, isStakeOpen);
    }
};

}  // namespace redoubt
