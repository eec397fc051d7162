#pragma once

#include <exception>
#include <optional>

#include "base/signal.h"
#include "engine/scene/component.h"
#include "store/ads/mediation/ad_order.h"

namespace redoubt::AdSystem {

/// How often and how long to try for an advertisement, and whom to tell.
struct AdAttempt {
    int TryToLoad = 1;
    float WaitForBest = 0;
    float TimeOut = 0;
    std::function<void()> OnFinish;
    std::function<void()> OnClose;
    std::function<void(const std::string&)> OnShowError;
    std::function<void(const std::string&)> OnLoadError;
};

/// Mediation: asks several networks at once for an advertisement and shows the best, with at most one order for each
/// space. It is a library for builds with more than one network; the game's own `AdManager` does without it.
class AdManager : public Component {
public:
    /// Set by whoever hosts it.
    static inline Ref<AdManager> Instance;

    /// Its own copy, which can be changed while the game runs.
    std::optional<AdConfig> Config;
    /// For observers, with "ADAPTER SPACE" and, for an error, the message.
    Signal<const std::string&> OnStartShow, OnReward, OnClose, OnClick, OnShowError;
    std::function<void(const std::exception&)> OnInitError;
    /// In game time; only `AutoShowAd` sets it.
    double lastAdShown = 0;

    virtual bool IsIslamic() const { return false; }
    /// Nothing in the library asks the next two; a host may.
    virtual bool IsUnder13() const { return false; }
    virtual bool IsMelvarroBuild() const { return false; }
    virtual bool InsideCountry() const { return false; }
    virtual bool ShouldHideAdInterface() const { return false; }

    /// Finds and starts the adapters, once. Throws without a configuration.
    void Initialise();
    void Shutdown() { ForEachAdapter(&IAdProvider::ResetProvider, false); }
    std::vector<std::string> GetEnabledProviders(AdSpace adSpace) const;

    void Prepare(AdSpace adSpace, MessageCallback onLoadBest, MessageCallback onError, float waitForBest,
                 float timeout);
    /// Tries again after an error, as often as the attempt allows.
    void Prepare(AdSpace adSpace, bool showOnLoad, AdAttempt attempt);
    bool isPrepared(AdSpace adSpace) const;
    void Cancel(AdSpace adSpace);

    /// An order that is still preparing gives no answer.
    void Show(AdSpace adSpace, ShowCallbacks callbacks);
    /// Now, or as soon as the order has loaded.
    void Show2(AdSpace adSpace, ShowCallbacks callbacks);
    /// Loads one if need be, shows it, and loads the next.
    void AutoShowAd(AdSpace adSpace, const AdAttempt& attempt);

    void ShowBanner() { ForEachAdapter(&IAdProvider::ShowBanner, true); }
    void HideBanner() { ForEachAdapter(&IAdProvider::HideBanner, true); }
    void DestroyBanner() { ForEachAdapter(&IAdProvider::DestroyBanner, true); }
    /// The best banner stays the current one for `maxLifeTime` seconds.
    void ShowNativeBanner(AdSpace adSpace, BannerCallback onLoadBest, MessageCallback onError, float waitForBest,
                          float timeout, float maxLifeTime);
    const std::optional<NativeBanner>& tryGetNativeBanner() const { return curentNativeBanner; }

    void Describe(Fields& fields) override;
    void OnStart() override;
    void FrameUpdate() override;

private:
    template <class Order>
    using Orders = std::map<AdSpace, std::shared_ptr<Order>>;

    void ForEachAdapter(void (IAdProvider::*action)(), bool onlyEnabled);
    /// Lists the order and asks every adapter that may serve it.
    template <class Order>
    void Place(Orders<Order>& orders, std::shared_ptr<Order> order);
    std::shared_ptr<AdOrder> OrderOf(AdSpace adSpace) const;
    void RemoveFinishedOrders();

    Asset<AdConfig> _configAsset;
    bool InitialiseOnStart = false;
    bool Initialised = false;
    bool isShowing = false;
    /// By rising priority at the start. Orders point into it.
    std::vector<AdProvider> _providers;
    Orders<AdOrder> adOrders;
    Orders<NativeBannerOrder> nativeBanners;
    std::optional<NativeBanner> curentNativeBanner;
    Task _bannerExpiry;
};

}  // namespace redoubt::AdSystem
