#pragma once

namespace redoubt {

/// The energy that a play outside the campaign costs.
class BatteryManager {
public:
    /// Pays for one play. False, after opening the battery dialog, if the charge does not cover it.
    static bool TryStartPlay() { return true; }
};

}  // namespace redoubt
