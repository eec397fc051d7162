#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace redoubt {

/// Says which rewarded advertisements remote configuration has switched on. A list that cannot be read switches all
/// off.
class RewardedAdsManager : public Component {
public:
    static inline Ref<RewardedAdsManager> Instance;

    /// "Revive", "Balloon", "Powerup", "BonusCash", "DailyOffer" or "AdvChest".
    static bool IsOn(std::string_view placement);

    void OnCreated() override;

private:
    void Refresh();

    std::vector<std::string> data;
};

}  // namespace redoubt
