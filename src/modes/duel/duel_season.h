#pragma once

#include "state/record/season.h"

namespace redoubt {

/// The player's saved standing in the duel.
struct DuelSeason : Season {
    /// The rating; never below 0.
    int mmr = 0;
    int playCount = 0;
    /// Until the rating first changes.
    bool isFirstTime = true;

    void Describe(Fields& fields) {
        Season::Describe(fields);
        FIELDS(mmr, playCount, isFirstTime);
    }
};

}  // namespace redoubt
