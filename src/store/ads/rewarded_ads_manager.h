#pragma once

#include <string_view>

#include "app/remote_config/game_remote_config.h"
#include "base/format.h"
#include "base/strings.h"

namespace redoubt {

/// Says which rewarded advertisements remote configuration has switched on.
class RewardedAdsManager {
public:
    /// "Revive", "Balloon", "Powerup", "BonusCash", "DailyOffer" or "AdvChest".
    static bool IsOn(std::string_view placement) {
        return Contains(GameRemoteConfig::GetAdsOnOffData(), Format("\"{0}\"", placement));
    }
};

}  // namespace redoubt
