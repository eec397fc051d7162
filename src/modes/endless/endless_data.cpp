/*
 * Lists the fields that describe a pending score and the endless record, whose season part is
 * described first.
 */
#include "modes/endless/endless_data.h"

namespace redoubt {

void EndlessSetLeaderboardData::Describe(Fields& fields) {
    FIELDS(newScore, time, wave, requestId);
}

void EndlessData::Describe(Fields& fields) {
    Season::Describe(fields);
    FIELDS(hangarTurrets, turretsXp, isFirstTime, week, cards, level, isFirstRewardGiven, wave, notSubmitted);
}

}  // namespace redoubt
