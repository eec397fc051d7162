/*
 * Decides where the advertisement chest is offered and opens it once enough advertisements are
 * watched. It keeps nothing itself: progress and rest time live in `GameStateManager::State`, the
 * required count and the switch in the `IAPManager` setting.
 */
#include "store/ads/chest/ad_chest.h"

#include "app/analytics/log_keys.h"
#include "app/analytics/log_manager.h"
#include "app/boot/device_up_time_manager.h"
#include "app/remote_config/game_remote_config.h"
#include "app/screens/ui_manager.h"
#include "app/utilities/value_holders.h"
#include "liveops/events/liveops_reward.h"
#include "state/game_state_manager.h"
#include "store/ads/prize_text.h"
#include "store/ads/rewarded_ads_manager.h"
#include "store/catalogue/iap_manager.h"

namespace redoubt::AdChest {

namespace {

bool IsAvailable() {
    if (!RewardedAdsManager::IsOn("AdvChest")) return false;
    if (!GameStateManager::State->advChestIsEnded) return true;
    // The timer matters only after the chest has ended. With a timer of 1000, a time of 999 is
    // still rest, while 1000 refreshes the chest and makes it available at once.
    if (DeviceUpTimeManager::Now().Ticks() < GameStateManager::State->NextAdvChestTimer) return false;
    GameStateManager::RefreshAdvChest();
    return true;
}

bool IsSwitchedOn() {
    const auto& isActive = IAPManager::AdvChestSetting().IsActive;
    return isActive && *isActive;
}

}  // namespace

int Watched() {
    return GameStateManager::State->videoAdWatched;
}

int Needed() {
    return IAPManager::AdvChestSetting().videoCount;
}

bool IsClaimable() {
    return Watched() >= Needed();
}

bool IsInMenu() {
    return IsAvailable() && (IsSwitchedOn() || GameRemoteConfig::IsAdChestPopupActive());
}

bool IsInStore() {
    return IsAvailable() && IsSwitchedOn();
}

void Claim() {
    if (!IsClaimable()) return;
    UIManager::ShowBasicDialog(
        [prize = GameStateManager::ClaimAdvChest()] { return PrizeText(prize, "MoneyInEvent"); });
    LogManager::Log(LogKeys::AD_CHEST_CLAIMED);
}

}  // namespace redoubt::AdChest
