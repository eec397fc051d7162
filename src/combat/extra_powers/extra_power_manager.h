#pragma once

#include <string>

namespace redoubt {

/// The player's stock of extra powers.
class ExtraPowerManager {
public:
    /// `count` may be negative.
    static void AddExtraPower(const std::string& extraPowerName, int count);
};

}  // namespace redoubt
