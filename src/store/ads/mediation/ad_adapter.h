#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/ref.h"
#include "engine/render/picture.h"
#include "store/ads/mediation/ad_config.h"

namespace redoubt::AdSystem {

class AdManager;

struct NativeBanner {
    Picture Icon;
    Picture landscapeBannerImage;
    std::string Title;
    std::string Description;
    std::string callToActionText;
};

using SpaceCallback = std::function<void(AdSpace)>;
using MessageCallback = std::function<void(AdSpace, const std::string&)>;
using BannerCallback = std::function<void(AdSpace, const std::string&, const NativeBanner&)>;

/// What can come of showing an advertisement. Any may be empty.
struct ShowCallbacks {
    /// It was watched to its reward.
    SpaceCallback OnFinish;
    SpaceCallback OnClose;
    SpaceCallback OnClick;
    MessageCallback OnShowError;
    MessageCallback OnNotLoaded;
};

NAMED_ENUM(AdFinishedStatus, Succeeded, Failed, Dismissed);

/// How an advertisement ended, for an adapter that reports through one handler. The library itself tells its callers
/// through the callbacks of each call.
struct AdFinishedEventArgs {
    AdFinishedStatus AdStatus = AdFinishedStatus::Succeeded;
};

using OnAdFinishedDelegate = std::function<void(const AdFinishedEventArgs& args, const std::string& userData)>;

/// What an adapter may keep of the last advertisement it showed.
struct AdInfo {
    AdFinishedEventArgs LastAdEventArgs;
    std::string LastAdUserData;
    OnAdFinishedDelegate OnLastAdFinishedCallback;
    AdSpace adSpace = AdSpace::None;
};

/// Calls a copy, if there is a callback, because it may replace or clear itself.
template <class Callback, class... Args>
void Tell(Callback callback, const Args&... args) {
    if (callback) callback(args...);
}

/// One advertising network, as mediation sees it. It reports every refusal through the callbacks.
class IAdProvider : public Tracked {
public:
    const AdManager* manager = nullptr;
    NativeBanner LoadedNativeBanner;

    /// That of its entry in the configuration.
    virtual std::string Name() const = 0;
    virtual bool IsEnabled() const = 0;
    virtual void Init() = 0;
    virtual void Cancel(const std::string& placementId, AdSpace adSpace) = 0;
    virtual void Prepare(const std::string& placementId, AdSpace adSpace, SpaceCallback onLoad,
                         MessageCallback onError) = 0;
    virtual void Show(const std::string& placementId, AdSpace adSpace, ShowCallbacks callbacks) = 0;
    /// The banner is in `LoadedNativeBanner` when `onLoad` runs.
    virtual void ShowNativeBanner(const std::string& placementId, AdSpace adSpace, SpaceCallback onLoad,
                                  MessageCallback onError) = 0;
    virtual void DestroyBanner() {}
    virtual void ShowBanner() {}
    virtual void HideBanner() {}
    virtual void ResetProvider() {}
};

namespace ProviderUtil {

/// An adapter's source file calls this to be found.
bool Register(std::function<std::unique_ptr<IAdProvider>()> make);
/// A new adapter of every kind.
std::vector<std::unique_ptr<IAdProvider>> GetAllProvidersInProject();

}  // namespace ProviderUtil

NAMED_ENUM(AdProviderStatus, Preparing, Loaded, Showing, Finished);

/// An adapter with what the configuration says of it.
struct AdProvider {
    std::unique_ptr<IAdProvider> provider;
    /// For the adapter's own bookkeeping; orders keep their own status.
    AdProviderStatus Status = AdProviderStatus::Preparing;
    AdInfo LastAdInfo;

    std::string Name() const { return provider->Name(); }
    bool IsEnabled() const;
    int Priority() const;
    bool CanShow(AdSpace adSpace) const;
    /// Empty if it has no placement there.
    std::string GetAdUnitFromAdSpace(AdSpace adSpace) const;
    void Cancel(AdSpace adSpace) const;
};

}  // namespace redoubt::AdSystem
