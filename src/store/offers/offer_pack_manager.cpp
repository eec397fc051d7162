#include "store/offers/offer_pack_manager.h"

#include "app/remote_config/game_remote_config.h"
#include "engine/scene/time.h"
#include "state/game_state_manager.h"
#include "state/progress/game_progress_manager.h"

namespace redoubt {

REGISTER_COMPONENT(OfferPackManager);

Task OfferPackManager::DecideFirstTimeOfferPack() {
    constexpr float kPatienceSeconds = 3;
    const double deadline = Time::Now() + kPatienceSeconds;
    co_await Until([deadline] { return GameRemoteConfig::IsRemoteConfigInitialized || Time::Now() > deadline; });
}

bool OfferPackManager::IsStarterPackShowed() {
    return std::ranges::any_of(GameStateManager::State->ActiveOfferPacks, [](const ActiveOfferPack& pack) {
        using enum OfferPackType;
        return pack.Type == Starter || pack.Type == Starter1 || pack.Type == Starter2;
    });
}

bool OfferPackManager::CanShowFinalPack() {
    constexpr int kLastLevelWithoutThem = 54;
    return GameProgressManager::GetLastLevelNumber() > kLastLevelWithoutThem;
}

}  // namespace redoubt
