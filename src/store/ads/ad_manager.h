#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/signal.h"
#include "engine/scene/component.h"

namespace redoubt {

class mAdProvider;

/// The game's one door to advertisements. Game time stands still while one shows. Until the player has accepted the
/// privacy policy there is no provider: nothing is shown, and every question is answered with no.
class AdManager : public Component {
public:
    AdManager();
    ~AdManager() override;

    static inline Ref<AdManager> Instance;
    static inline Signal<> OnInterstitialOpened;
    static inline Signal<> OnInterstitialClosed;
    /// After the caller of `ShowRewarded` has had its answer.
    static inline Signal<> OnRewardedClosed;
    /// A rewarded advertisement has become ready, asked for or not.
    static inline Signal<> OnRewardedLoaded;

    static bool CanShowRewarded();
    static void PrepareRewarded();
    /// `onFinished` is told whether it was watched to its end, and nothing at all unless `CanShowRewarded`. Analytics
    /// get `rewardType` and the running level or, with `lastLevel`, the furthest one.
    static void ShowRewarded(const std::string& rewardType, std::function<void(bool)> onFinished,
                             bool lastLevel = false);

    static bool CanShowInterstitial();
    /// Only if one is due. The caller goes on at once.
    static void ShowInterstitial();

    static void ShowPrivacyOptionsForm();
    static void OpenDebugger();

    /// Starts that provider, unless there is one already.
    static void Init(std::unique_ptr<mAdProvider> provider);

    void OnCreated() override;
    void OnStart() override;
    void FrameUpdate() override;

private:
    /// Null while there is none; otherwise the operation leaves a breadcrumb.
    static mAdProvider* ProviderFor(const std::string& operation);
    static void HoldGame(bool isHeld);
    static void FinishRewarded(bool rewarded);
    Task InitAfterConsent();

    std::unique_ptr<mAdProvider> _provider;
    std::function<void(bool)> _onFinished;
};

}  // namespace redoubt
