#include "store/offers/offer_pack_manager.h"

#include "app/remote_config/game_remote_config.h"
#include "engine/scene/time.h"

namespace redoubt {

REGISTER_COMPONENT(OfferPackManager);

Task OfferPackManager::DecideFirstTimeOfferPack() {
    constexpr float kPatienceSeconds = 3;
    const double deadline = Time::Now() + kPatienceSeconds;
    co_await Until([deadline] { return GameRemoteConfig::IsRemoteConfigInitialized || Time::Now() > deadline; });
}

}  // namespace redoubt
