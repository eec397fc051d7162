#pragma once

#include <string>
#include <vector>

#include "combat/extra_powers/extra_power_info.h"
#include "engine/assets/asset.h"

namespace redoubt {

struct ExtraPowerInfoListSO;
struct ExtraPowerInfoSO;

/// The player's stock of extra powers.
class ExtraPowerManager {
public:
    static Asset<ExtraPowerInfoListSO> Catalogue();
    /// Empty if the catalogue has no such power.
    static Asset<ExtraPowerInfoSO> GetPowerInfoFromName(const std::string& powerName);
    /// The catalogue, in the order of the bar.
    static std::vector<Asset<ExtraPowerInfoSO>> ExtraPowers();
    /// The player's stock of it or, in the card modes, of its card.
    static ExtraPowerInfo GetExtraPower(const std::string& extraPowerName);
    /// `count` may be negative.
    static void AddExtraPower(const std::string& extraPowerName, int count);
};

}  // namespace redoubt
