#include "online/leaderboards/leaderboard_weeks.h"

namespace redoubt {

bool IsWeekOver(int recordWeek, int serverWeek) {
    constexpr int kMostWeeksAhead = 45;
    return recordWeek < serverWeek || recordWeek > serverWeek + kMostWeeksAhead;
}

std::optional<DateTime> EndOfWeek(int week, DateTime now) {
    // Around New Year the week may belong to the year that is coming, or to the one that has just ended.
    int year = now.Year();
    if (week < now.Month()) ++year;
    if (week >= kMostWeeksInAYear - 1 && now.Month() == 1) --year;

    const DateTime start = DateTime::FromIsoWeek(year, 1).AddDays(7 * (week - 1));
    return start.IsoWeek() == week ? std::optional(start.AddDays(7)) : std::nullopt;
}

}  // namespace redoubt
