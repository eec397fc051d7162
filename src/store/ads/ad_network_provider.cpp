/*
 * Passes requests for advertisements to an `AdNetwork` and turns its reports into `AdManager`
 * signals or a call to the stored reward callback. Requests go out by placement id, and results
 * come back through the handlers that `Listen` connects during `init`. The mediated variant uses
 * the same handlers but makes no request until the network reports that it is configured. From
 * then on it asks again on a countdown that `FrameUpdate` runs.
 */
#include "store/ads/ad_network_provider.h"

#include <utility>

#include "app/analytics/sinks.h"
#include "base/format.h"
#include "base/log.h"
#include "engine/scene/time.h"
#include "platform/desktop/desktop.h"
#include "platform/settings.h"
#include "store/ads/ad_manager.h"

namespace redoubt {

namespace {

void LogImpression(AdFormat format, const std::string& unit, double revenue) {
    BackendAnalytics().LogEvent("ad_impression", {{"ad_platform", AdNetwork::kName},
                                                  {"ad_source", AdNetwork::kName},
                                                  {"ad_unit_name", unit},
                                                  {"ad_format", format == AdFormat::Rewarded ? "REWARDED" : "INTER"},
                                                  {"value", Format("{0}", revenue)},
                                                  {"currency", "USD"}});
}

void LogAdFailure(AdFormat, const std::string& placement, const std::string& reason) {
    Log::Info("Advertisement {}: {}", placement, reason);
}

}  // namespace

AdNetworkProvider::AdNetworkProvider()
    : AdNetworkProvider(Settings::Text("ad_interstitial_id"), Settings::Text("ad_rewarded_id")) {}

AdNetworkProvider::AdNetworkProvider(std::string interstitialId, std::string rewardedId)
    : interPlacementId(std::move(interstitialId)), rewardedPlacementId(std::move(rewardedId)) {}

void AdNetworkProvider::init() {
    _network.Configure(Settings::Text("ad_application_id"));
    Listen();
    PrepareBoth();
}

void AdNetworkProvider::Listen() {
    _network.Shown.Connect(this, [](AdFormat format, const std::string&) {
        if (format == AdFormat::Interstitial) AdManager::OnInterstitialOpened.Emit();
    });
    // Only rewarded loads are announced; a waiting `AdvRewardButton` resumes on this signal.
    _network.Loaded.Connect(this, [](AdFormat format, const std::string&) {
        if (format == AdFormat::Rewarded) AdManager::OnRewardedLoaded.Emit();
    });
    _network.Closed.Connect(this,
                            [this](AdFormat format, const std::string&, bool isWatched) { OnOver(format, isWatched); });
    _network.LoadFailed.Connect(this, LogAdFailure);
    // A failed show ends like a closed one with nothing earned: the reward callback gets false,
    // and for an interstitial the closed signal is still raised, so whoever waits for its end goes
    // on.
    _network.ShowFailed.Connect(this, [this](AdFormat format, const std::string& placement, const std::string& reason) {
        LogAdFailure(format, placement, reason);
        OnOver(format, false);
    });
}

void AdNetworkProvider::PrepareBoth() {
    PrepareRewarded();
    PrepareInterstitial();
}

void AdNetworkProvider::ShowInterstitial() {
    if (CanShowInterstitial()) _network.Show(interPlacementId);
}

void AdNetworkProvider::ShowRewarded(std::function<void(bool)> onFinished) {
    // Stored before `Show`, so that an end reported during that call already finds the callback.
    OnRewardedFinished = std::move(onFinished);
    if (CanShowRewarded()) _network.Show(rewardedPlacementId);
}

void AdNetworkProvider::OnOver(AdFormat format, bool isWatched) {
    if (format == AdFormat::Interstitial) return AdManager::OnInterstitialClosed.Emit();
    // The member is emptied before the call. A second report for the same advertisement then finds
    // nothing to call, and a callback that starts another `ShowRewarded` does not have its new
    // callback wiped afterwards.
    if (const auto finished = std::exchange(OnRewardedFinished, nullptr)) finished(isWatched);
}

void AdNetworkProvider::ShowPrivacyOptionsForm() {
    Desktop::OpenUrl(Settings::Text("privacy_url"));
}

MediationAdProvider::MediationAdProvider()
    : AdNetworkProvider(Settings::Text("ad_mediation_interstitial_id"), Settings::Text("ad_mediation_rewarded_id")) {}

void MediationAdProvider::init() {
    // Connected before `Configure`, so that a report raised within that call is not missed.
    _network.Configured.Connect(this, [this] {
        Log::Info("Advertisement mediation is ready");
        // Must come before `PrepareBoth`, because the `PrepareRewarded` override does nothing
        // while this is false.
        isInit = true;
        PrepareBoth();
    });
    _network.Configure(Settings::Text("ad_mediation_key"));
    Listen();
    _network.RevenuePaid.Connect(this, LogImpression);
}

// `PrepareInterstitial` has no such gate; it relies on `PrepareBoth` being called here only once
// `isInit` is set.
void MediationAdProvider::PrepareRewarded() {
    if (isInit) AdNetworkProvider::PrepareRewarded();
}

void MediationAdProvider::FrameUpdate() {
    if (!isInit) return;
    // The countdown starts only after configuration. With 0.1 left, a step of 0.2 takes it to
    // -0.1, both formats are requested, and it restarts at 25 with the overshoot dropped.
    PrepareCountdown -= Time::RealDelta();
    if (PrepareCountdown > 0) return;
    PrepareCountdown = PrepareDelay;
    PrepareBoth();
}

}  // namespace redoubt
