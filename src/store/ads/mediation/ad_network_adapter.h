#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/ads/ad_network.h"
#include "store/ads/mediation/ad_adapter.h"

namespace redoubt::AdSystem {

/// The regional network for mediation: rewarded advertisements, interstitials and native banners.
class AdNetworkAdapter : public IAdProvider {
public:
    AdNetworkAdapter() : AdNetworkAdapter("ad_adapter_application_id", AdNetwork::kName) {}

    std::string Name() const override { return "AdNetworkAdapter"; }
    bool IsEnabled() const override;
    void Init() override;
    void Cancel(const std::string& placementId, AdSpace) override { Ads.erase(placementId); }
    void Prepare(const std::string& placementId, AdSpace adSpace, SpaceCallback onLoad,
                 MessageCallback onError) override;
    void Show(const std::string& placementId, AdSpace adSpace, ShowCallbacks callbacks) override;
    void ShowNativeBanner(const std::string& placementId, AdSpace adSpace, SpaceCallback onLoad,
                          MessageCallback onError) override;

protected:
    /// `idSetting` names the setting that holds the network's application id.
    AdNetworkAdapter(std::string idSetting, std::string networkName)
        : _idSetting(std::move(idSetting)), _network(std::move(networkName)) {}

    std::string ApplicationId() const;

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

    std::string _idSetting;
    AdNetwork _network;
    std::map<std::string, CallBacks> Ads;
};

/// A second network over the sandbox, so that mediation has one to fall back on: it takes part only where the
/// setting "ad_second_adapter_application_id" gives it an id.
class SecondNetworkAdProvider : public AdNetworkAdapter {
public:
    SecondNetworkAdProvider() : AdNetworkAdapter("ad_second_adapter_application_id", "Second sandbox") {}

    std::string Name() const override { return "SecondNetworkAdProvider"; }
    bool IsEnabled() const override { return AdNetworkAdapter::IsEnabled() && !ApplicationId().empty(); }
};

}  // namespace redoubt::AdSystem
