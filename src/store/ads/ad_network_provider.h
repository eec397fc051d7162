#pragma once

#include <string>

#include "platform/ads/ad_network.h"
#include "store/ads/ad_provider.h"

namespace redoubt {

/// The game's advertisements, straight from one network.
class AdNetworkProvider : public mAdProvider {
public:
    AdNetworkProvider();

    void init() override;
    void ShowInterstitial() override;
    void ShowRewarded(std::function<void(bool)> onFinished) override;
    bool CanShowRewarded() const override { return _network.IsLoaded(rewardedPlacementId); }
    bool CanShowInterstitial() const override { return _network.IsLoaded(interPlacementId); }
    void PrepareRewarded() override { _network.Request(AdFormat::Rewarded, rewardedPlacementId); }
    void ShowPrivacyOptionsForm() override;

protected:
    AdNetworkProvider(std::string interstitialId, std::string rewardedId);

    void Listen();
    void PrepareBoth();

    AdNetwork _network;

private:
    void PrepareInterstitial() { _network.Request(AdFormat::Interstitial, interPlacementId); }
    void OnOver(AdFormat format, bool isWatched);

    std::string interPlacementId;
    std::string rewardedPlacementId;
    std::function<void(bool)> OnRewardedFinished;
};

/// The same through a mediation service, which must be ready before it is asked, reports what each advertisement
/// earns, and is asked again for what is missing.
class MediationAdProvider : public AdNetworkProvider {
public:
    MediationAdProvider();

    void init() override;
    void PrepareRewarded() override;
    void FrameUpdate() override;

private:
    static constexpr float PrepareDelay = 25;

    bool isInit = false;
    float PrepareCountdown = PrepareDelay;
};

}  // namespace redoubt
