#pragma once

#include "base/date_time.h"

// The endless mode has one board for each ISO week. The server names the week by its number alone, without a year.
namespace redoubt {

constexpr int kMostWeeksInAYear = 53;

/// A week that seems to lie far ahead is last year's.
bool IsWeekOver(int recordWeek, int serverWeek);

/// When the week that the server calls current ends. Nothing if the year that it falls in has no such week.
std::optional<DateTime> EndOfWeek(int week, DateTime now);

}  // namespace redoubt
