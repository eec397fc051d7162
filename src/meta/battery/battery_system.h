#pragma once

#include "base/date_time.h"

namespace redoubt {

/// The energy that a play outside the campaign costs. It lives in the player's record and refills by the up-time clock,
/// also while the game is closed. The game calls it through `BatteryManager`.
class BatterySystem {
public:
    /// The charge that is shown as a full battery.
    static constexpr float kShownAsFull = 100;

    static int Segments();
    static int TimeToFullyCharge();
    static int EnergyPrice();
    static int EnergyAdInterval();

    static float CurrentCharge();
    static bool IsFull() { return CurrentCharge() >= kShownAsFull; }
    /// The charge covers one play.
    static bool CanUse();
    /// Spends a segment, without asking `CanUse`.
    static void Use();
    static void AddEnergy();
    static void Full();

    static bool IsUnlimited() { return UnlimitedTimeLeft() >= TimeSpan(); }
    static TimeSpan UnlimitedTimeLeft();
    static void SetUnlimitedTimer(int seconds);

    /// Until an advertisement may refill it again; not above zero when one may.
    static TimeSpan AdCooldown();
    static void StartAdCooldown();

    /// Credits the time since the last call, and fires `ON_ENERGY_TICK`.
    static void Refresh();

protected:
    static void UpdateTimer();
};

}  // namespace redoubt
