/*
 * Keeps the placement names that remote configuration has switched on and answers lookups from
 * them. The list is read at creation and again whenever the configuration arrives. Lookups go
 * through the static instance, so every placement counts as off until the component exists.
 */
#include "store/ads/rewarded_ads_manager.h"

#include <algorithm>

#include "app/events/event_keys.h"
#include "app/events/event_manager.h"
#include "app/remote_config/game_remote_config.h"
#include "base/data_error.h"
#include "base/json.h"
#include "base/log.h"

namespace redoubt {

REGISTER_COMPONENT(RewardedAdsManager);

bool RewardedAdsManager::IsOn(std::string_view placement) {
    return Instance && std::ranges::count(Instance->data, placement) > 0;
}

void RewardedAdsManager::OnCreated() {
    Instance = this;
    Refresh();
    EventManager::Subscribe(EventKeys::ON_REMOTE_CONFIG_RETRIEVED, this, &RewardedAdsManager::Refresh);
}

void RewardedAdsManager::Refresh() {
    try {
        data = FromJson<std::vector<std::string>>(Json::Parse(GameRemoteConfig::GetAdsOnOffData()));
    } catch (const DataError& error) {
        Log::Warning("The list of rewarded advertisements cannot be read: {}", error.what());
        // The exception leaves the assignment undone, so the earlier list would still be in force
        // here if it were not cleared.
        data.clear();
    }
}

}  // namespace redoubt
