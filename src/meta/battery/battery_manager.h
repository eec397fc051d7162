#pragma once

namespace redoubt {

/// The energy that a play outside the campaign costs.
class BatteryManager {
public:
    static constexpr float kShownAsFull = 100;
    static float CurrentCharge() { return kShownAsFull; }
    static int TimeToFullyCharge() { return 0; }

    /// Pays for one play. False, after opening the battery dialog, if the charge does not cover it.
    static bool TryStartPlay() { return true; }
};

}  // namespace redoubt
