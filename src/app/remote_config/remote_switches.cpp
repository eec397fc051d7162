// Remote switches as assets, for data that shows one thing or another. Both hold while their pop-up is switched *off*.

#include "app/remote_config/game_remote_config.h"
#include "app/utilities/value_holders.h"

namespace redoubt {
namespace {

class AdChestRemoteConfigBoolSO : public BoolSO {
    bool GetValue() const override { return !GameRemoteConfig::IsAdChestPopupActive(); }
};

class DailyRewardsRemoteConfigBoolSO : public BoolSO {
    bool GetValue() const override { return !GameRemoteConfig::IsDailyRewardPopupActive(); }
};

REGISTER_ASSET(AdChestRemoteConfigBoolSO);
REGISTER_ASSET(DailyRewardsRemoteConfigBoolSO);

}  // namespace
}  // namespace redoubt
