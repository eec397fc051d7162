#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace redoubt {

struct ExtraPowerInfoSO;

/// The player's stock of extra powers.
class ExtraPowerManager {
public:
    /// The catalogue, in the order of the bar.
    static std::vector<Asset<ExtraPowerInfoSO>> ExtraPowers() { return {}; }
    /// `count` may be negative.
    static void AddExtraPower(const std::string& extraPowerName, int count);
};

}  // namespace redoubt
