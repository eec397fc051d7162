/*
 * Shows rewarded and interstitial advertisements through one provider and stops game time
 * meanwhile. InitAfterConsent creates the provider some time after the start; until then
 * ProviderFor returns null, requests to show do nothing and questions are answered with no.
 * ShowRewarded keeps the caller's callback in _onFinished, and FinishRewarded resumes the game and
 * calls it. Interstitials hold the game through their opened and closed signals instead.
 */
#include "store/ads/ad_manager.h"

#include <utility>

#include "app/analytics/log_manager.h"
#include "app/backend/backend_services_manager.h"
#include "app/events/event_keys.h"
#include "app/events/event_manager.h"
#include "app/scenes/level_scene_manager.h"
#include "app/screens/ui_manager.h"
#include "engine/scene/time.h"
#include "level/clock/tickmanager.h"
#include "level/waves/wave_spawner.h"
#include "state/game_state_manager.h"
#include "state/progress/game_progress_manager.h"
#include "store/ads/ad_network_provider.h"
#include "store/ads/wave_interstitial_manager.h"

namespace redoubt {

REGISTER_COMPONENT(AdManager);

namespace {
constexpr float kStartDelaySeconds = 3;
constexpr int kLevelsWithoutInterstitials = 2;
}  // namespace

// Defined here, where mAdProvider is complete: the header only forward-declares it, and unique_ptr
// needs the full type to delete it.
AdManager::AdManager() = default;
AdManager::~AdManager() = default;

void AdManager::OnCreated() {
    Instance = this;
    OnInterstitialOpened.Connect(this, [] { HoldGame(true); });
    OnInterstitialClosed.Connect(this, [] { HoldGame(false); });
}

void AdManager::OnStart() {
    InitAfterConsent();
}

Task AdManager::InitAfterConsent() {
    co_await RealSeconds(kStartDelaySeconds);
    // State has to exist by now, since it is read without a check.
    co_await Until([] { return GameStateManager::State->UserAge != 0; });
    Init(std::make_unique<AdNetworkProvider>());
}

void AdManager::Init(std::unique_ptr<mAdProvider> provider) {
    if (Instance->_provider) return;
    // In place before init, so a query made during init already finds the provider.
    Instance->_provider = std::move(provider);
    Instance->_provider->init();
}

void AdManager::FrameUpdate() {
    if (_provider) _provider->FrameUpdate();
    // A change of scene behind an interstitial sets time going again.
    if (UIManager::isAdShow) Time::SetScale(0);
}

mAdProvider* AdManager::ProviderFor(const std::string& operation) {
    if (!Instance || !Instance->_provider) return nullptr;
    BackendServicesManager::LogToCrashReports(operation + " provider");
    return Instance->_provider.get();
}

void AdManager::HoldGame(bool isHeld) {
    UIManager::isAdShow = isHeld;
    // Letting go sets the scale to 1, whatever it was before.
    Time::SetScale(isHeld ? 0 : 1);
    Tickmanager::SetAdditionalPlaybackSpeed("RewardedAd", isHeld ? 0 : 1, Instance);
}

bool AdManager::CanShowRewarded() {
    const mAdProvider* provider = ProviderFor("CanShowRewarded");
    return provider != nullptr && provider->CanShowRewarded();
}

void AdManager::PrepareRewarded() {
    if (mAdProvider* provider = ProviderFor("PrepareRewarded")) provider->PrepareRewarded();
}

void AdManager::ShowRewarded(const std::string& rewardType, std::function<void(bool)> onFinished, bool lastLevel) {
    mAdProvider* provider = ProviderFor("ShowRewarded");
    if (provider == nullptr || !CanShowRewarded()) return;
    // Waves count from 1 in the log, index 0 being wave 1; -1 means that there is no spawner.
    const int wave = WaveSpawner::Instance ? WaveSpawner::Instance->GetCurrentWaveIndex() + 1 : -1;
    LogManager::RewardedAd(
        rewardType, lastLevel ? GameProgressManager::GetLastLevelName() : LevelSceneManager::GetCurrentLevelName(true),
        std::to_string(wave));
    Instance->_onFinished = std::move(onFinished);
    HoldGame(true);  // First, because the provider may answer before it returns.
    provider->ShowRewarded(FinishRewarded);
}

void AdManager::FinishRewarded(bool rewarded) {
    // The game is released first, so that a callback which itself stops or changes time keeps its
    // effect.
    HoldGame(false);
    if (rewarded) EventManager::Fire(EventKeys::ON_REWARDED_AD_WATCHED);
    // Emptied before the call, so the callback may start another ShowRewarded without its new
    // callback being lost.
    if (const auto finished = std::exchange(Instance->_onFinished, nullptr)) finished(rewarded);
    OnRewardedClosed.Emit();
}

bool AdManager::CanShowInterstitial() {
    const mAdProvider* provider = ProviderFor("CanShowInterstitial");
    // The level count has to exceed 2, so the third level passed in season 0 is the first to allow
    // an interstitial.
    return provider != nullptr && !GameStateManager::NoAd() &&
           GameProgressManager::GetSeasonLevelPassedCount(0) > kLevelsWithoutInterstitials &&
           WaveInterstitialManager::CheckTimer() && provider->CanShowInterstitial();
}

void AdManager::ShowInterstitial() {
    mAdProvider* provider = ProviderFor("ShowInterstitial");
    if (provider == nullptr || !CanShowInterstitial()) return;
    // HoldGame is not called here: time stops when OnInterstitialOpened is emitted.
    provider->ShowInterstitial();
    LogManager::InterAd();
}

void AdManager::ShowPrivacyOptionsForm() {
    if (Instance && Instance->_provider) Instance->_provider->ShowPrivacyOptionsForm();
}

void AdManager::OpenDebugger() {
    if (Instance && Instance->_provider) Instance->_provider->OpenDebugger();
}

}  // namespace redoubt
