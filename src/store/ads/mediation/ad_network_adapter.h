#pragma once

#include <map>

#include "platform/ads/ad_network.h"
#include "store/ads/mediation/ad_adapter.h"

namespace redoubt::AdSystem {

/// The regional network for mediation: rewarded advertisements, interstitials and native banners.
class AdNetworkAdapter : public IAdProvider {
public:
    std::string Name() const override { return "AdNetworkAdapter"; }
    bool IsEnabled() const override;
    void Init() override;
    void Cancel(const std::string& placementId, AdSpace) override { Ads.erase(placementId); }
    void Prepare(const std::string& placementId, AdSpace adSpace, SpaceCallback onLoad,
                 MessageCallback onError) override;
    void Show(const std::string& placementId, AdSpace adSpace, ShowCallbacks callbacks) override;
    void ShowNativeBanner(const std::string& placementId, AdSpace adSpace, SpaceCallback onLoad,
                          MessageCallback onError) override;

private:
    struct CallBacks {
        AdSpace adSpace{};
        bool isLoaded = false;
        SpaceCallback OnLoad;
        MessageCallback OnError;
        ShowCallbacks show;
    };

    /// Null unless the placement has been prepared.
    CallBacks* Find(const std::string& placementId);
    void OnLoaded(AdFormat format, const std::string& placementId);
    void OnClicked(AdFormat format, const std::string& placementId);
    void OnClosed(AdFormat format, const std::string& placementId, bool isWatched);
    void OnFailed(AdFormat format, const std::string& placementId, const std::string& reason);

    AdNetwork _network;
    std::map<std::string, CallBacks> Ads;
};

}  // namespace redoubt::AdSystem
