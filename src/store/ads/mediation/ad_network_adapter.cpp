/*
 * Connects an advertisement network to the mediation by translating the manager's calls into
 * requests and the network's signals into callbacks. Each prepared placement has an entry in Ads
 * with its callbacks and whether it has loaded, and the signal handlers find it by placement id.
 * Init must connect the handlers before signals can reach an entry, Prepare must come before Show,
 * and an entry stays until Cancel erases it. Native banners bypass Ads and leave their content in
 * LoadedNativeBanner.
 */
#include "store/ads/mediation/ad_network_adapter.h"

#include "base/format.h"
#include "base/log.h"
#include "platform/settings.h"
#include "store/ads/mediation/mediation_manager.h"

namespace redoubt::AdSystem {

static const bool kNetworkAdapterRegistered =
    ProviderUtil::Register([] { return std::make_unique<AdNetworkAdapter>(); });
static const bool kSecondNetworkRegistered =
    ProviderUtil::Register([] { return std::make_unique<SecondNetworkAdProvider>(); });

std::string AdNetworkAdapter::ApplicationId() const {
    return Settings::Text(_idSetting);
}

bool AdNetworkAdapter::IsEnabled() const {
    return manager->InsideCountry();
}

void AdNetworkAdapter::Init() {
    // The call is virtual, so the second network also stops here when its application id is empty.
    // A disabled adapter stays unconfigured and hears no signals. The manager must be set by now.
    if (!IsEnabled()) return;
    _network.Configure(ApplicationId());
    _network.Loaded.Connect(this, &AdNetworkAdapter::OnLoaded);
    _network.Clicked.Connect(this, &AdNetworkAdapter::OnClicked);
    _network.Closed.Connect(this, &AdNetworkAdapter::OnClosed);
    _network.LoadFailed.Connect(this, &AdNetworkAdapter::OnFailed);
    _network.ShowFailed.Connect(this, &AdNetworkAdapter::OnFailed);
}

void AdNetworkAdapter::Prepare(const std::string& placementId, AdSpace adSpace, SpaceCallback onLoad,
                               MessageCallback onError) {
    const auto refuse = [&](const char* text) { Tell(onError, adSpace, Format(text, NameOf(adSpace), placementId)); };
    if (placementId.empty()) return refuse("placementId Cant be Null check adConfig AdSpace:{0}");
    // An entry blocks its placement even after the ad was shown. Cancel has to erase it before the
    // id can be prepared again.
    if (Ads.contains(placementId)) return refuse("This adSpace:{0} Placement:{1} id is Loaded Before");
    if (adSpace != AdSpace::Rewarded && adSpace != AdSpace::Interstitial)
        return refuse("The network does not handle adSpace:{0} Placement:{1}");

    // Stored before the network is asked, because OnLoaded finds its callback through this entry,
    // and an ad already in hand is answered within this call.
    Ads[placementId] = {.adSpace = adSpace, .OnLoad = std::move(onLoad), .OnError = std::move(onError)};
    const AdFormat format = adSpace == AdSpace::Rewarded ? AdFormat::Rewarded : AdFormat::Interstitial;
    if (_network.IsLoaded(placementId)) return OnLoaded(format, placementId);
    _network.Request(format, placementId);
}

void AdNetworkAdapter::Show(const std::string& placementId, AdSpace adSpace, ShowCallbacks callbacks) {
    const std::string space = NameOf(adSpace);
    if (placementId.empty())
        return Tell(callbacks.OnShowError, adSpace,
                    Format("placementId Cant be Null check adConfig Provider:{0} AdSpace:{1}", Name(), space));
    CallBacks* ad = Find(placementId);
    if (ad == nullptr) return Tell(callbacks.OnNotLoaded, adSpace, Format("Ad {0} Not Requested To Prepare!", space));
    if (adSpace != AdSpace::Rewarded && adSpace != AdSpace::Interstitial)
        return Tell(callbacks.OnShowError, adSpace,
                    Format("How in the hell you prepare this adSpace:{0} Placement:{1}", space, placementId));
    if (!_network.IsLoaded(placementId)) return Tell(callbacks.OnShowError, adSpace, space + " is not loaded yet");
    // The click, close and failure handlers read these from the entry, so they must be in place
    // before showing starts.
    ad->show = std::move(callbacks);
    _network.Show(placementId);
}

void AdNetworkAdapter::ShowNativeBanner(const std::string& placementId, AdSpace adSpace, SpaceCallback onLoad,
                                        MessageCallback onError) {
    if (placementId.empty())
        return Tell(onError, adSpace, Format("placementId Cant be Null check config AdSpace:{0}", NameOf(adSpace)));
    _network.LoadNative(
        [this, adSpace, onLoad](const NativeAd& ad) {
            // Filled before onLoad, since the order that hears the answer reads the banner from
            // here. A later load overwrites it.
            LoadedNativeBanner = {ad.icon, ad.image, ad.headline, ad.description, ad.callToAction};
            Tell(onLoad, adSpace);
        },
        [adSpace, onError] { Tell(onError, adSpace, "NativeBannerOnError"); });
}

AdNetworkAdapter::CallBacks* AdNetworkAdapter::Find(const std::string& placementId) {
    const auto ad = Ads.find(placementId);
    return ad != Ads.end() ? &ad->second : nullptr;
}

void AdNetworkAdapter::OnLoaded(AdFormat, const std::string& placementId) {
    CallBacks* ad = Find(placementId);
    if (ad == nullptr) return;
    ad->isLoaded = true;
    Tell(ad->OnLoad, ad->adSpace);
}

void AdNetworkAdapter::OnClicked(AdFormat, const std::string& placementId) {
    if (const CallBacks* ad = Find(placementId)) Tell(ad->show.OnClick, ad->adSpace);
}

void AdNetworkAdapter::OnClosed(AdFormat format, const std::string& placementId, bool isWatched) {
    // Both conditions count: a rewarded ad with isWatched false and an interstitial with isWatched
    // true both end in OnClose.
    const bool isRewarded = format == AdFormat::Rewarded && isWatched;
    if (const CallBacks* ad = Find(placementId)) Tell(isRewarded ? ad->show.OnFinish : ad->show.OnClose, ad->adSpace);
}

void AdNetworkAdapter::OnFailed(AdFormat, const std::string& placementId, const std::string& reason) {
    Log::Info("Advertisement {}: {}", placementId, reason);
    // One handler serves both failure signals, and isLoaded tells them apart: before loading the
    // reason goes to Prepare's OnError, afterwards to Show's OnShowError.
    if (const CallBacks* ad = Find(placementId))
        Tell(ad->isLoaded ? ad->show.OnShowError : ad->OnError, ad->adSpace, reason);
}

}  // namespace redoubt::AdSystem
