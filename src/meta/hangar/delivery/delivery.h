#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/date_time.h"

namespace redoubt {

struct HangarStep;
struct Season;

/// An upgrade that was ordered for money and is on its way. The player's record holds only its key and when it set out,
/// so the key says all the rest: "main2.Cannon.1.50" is the next step of the Cannon's root 1 in the third season, after
/// 50 minutes. Time is the up-time clock's, which the calendar cannot hasten.
struct Delivery {
    std::string season;
    std::string item;
    int root = 0;
    int minutes = 0;

    /// Of a step in the season or mode that is being played.
    static Delivery Of(const HangarStep& step);
    static std::optional<Delivery> FromKey(std::string_view key);
    std::string Key() const;

    bool IsRunning() const;
    bool IsDue() const { return IsRunning() && Remaining() < TimeSpan(); }
    bool WasShortenedByAd() const;

    TimeSpan Duration() const { return TimeSpan::FromMinutes(minutes); }
    /// Negative once it is overdue; zero if it is not running.
    TimeSpan Remaining() const;
    double ShareLeft() const;
    /// The share of `forWholeWait` that matches the time left, and at least 1.
    int TokensToFinish(int forWholeWait) const;

    /// The record that it was ordered for; null if the player has no such record.
    Season* Destination() const;
};

}  // namespace redoubt
