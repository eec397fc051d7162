#include "store/ads/wave_interstitial_manager.h"

#include "app/events/event_keys.h"
#include "app/events/event_manager.h"
#include "app/remote_config/game_remote_config.h"
#include "engine/scene/time.h"
#include "store/ads/ad_manager.h"

namespace redoubt {

REGISTER_COMPONENT(WaveInterstitialManager);

void WaveInterstitialManager::OnCreated() {
    Refresh();
    EventManager::Subscribe(EventKeys::ON_REMOTE_CONFIG_RETRIEVED, this, [] { Refresh(); });
    AdManager::OnInterstitialOpened.Connect(this, [] { Timer = 0; });
}

void WaveInterstitialManager::FrameUpdate() {
    Timer += Time::RealDelta();
}

void WaveInterstitialManager::Refresh() {
    TimeInterval = GameRemoteConfig::GetInterstitialTimeInterval();
}

}  // namespace redoubt
