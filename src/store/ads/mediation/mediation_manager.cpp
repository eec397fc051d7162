/*
 * Owns the adapters and the open orders, and advances the orders each frame. Initialise builds the
 * sorted adapter list, Prepare or ShowNativeBanner places an order that asks the enabled adapters,
 * FrameUpdate lets it choose, and Show or Show2 displays a loaded one. Finished orders are removed
 * at the next frame, or earlier when Prepare, Show or Show2 runs, so a callback can start a new
 * order for the same space. AutoShowAd chains these steps into a cycle of showing and loading
 * again, guarded by isShowing.
 */
#include "store/ads/mediation/mediation_manager.h"

#include <algorithm>
#include <stdexcept>

#include "base/format.h"
#include "base/log.h"
#include "engine/scene/time.h"

namespace redoubt::AdSystem {

void AdManager::Describe(Fields& fields) {
    FIELDS(_configAsset, InitialiseOnStart);
}

void AdManager::OnStart() {
    if (InitialiseOnStart) Initialise();
}

void AdManager::Initialise() {
    if (Initialised) return;
    // A Config set beforehand wins over the asset. Both throws leave Initialised false, so the
    // call can be repeated once there is a configuration.
    if (!Config && _configAsset) Config = *_configAsset;
    if (!Config) throw std::runtime_error("config Not Set");
    if (Config->Configurations().empty()) throw std::runtime_error("config.Configurations Not Set");
    for (auto& adapter : ProviderUtil::GetAllProvidersInProject()) {
        adapter->manager = this;
        _providers.push_back({std::move(adapter)});
    }
    // Sorting has to be over before the first order is placed, because orders keep pointers to
    // these elements.
    std::ranges::stable_sort(_providers, {}, &AdProvider::Priority);
    for (const AdProvider& each : _providers) {
        // An exception from one adapter is reported and the rest still start. The one that failed
        // stays in the list.
        try {
            if (each.IsEnabled()) each.provider->Init();
        } catch (const std::exception& error) {
            Tell(OnInitError, error);
            Log::Info("{} did not start: {}", each.Name(), error.what());
        }
    }
    Initialised = true;
}

void AdManager::ForEachAdapter(void (IAdProvider::*action)(), bool onlyEnabled) {
    for (const AdProvider& each : _providers) {
        if (!onlyEnabled || each.IsEnabled()) std::invoke(action, *each.provider);
    }
}

std::vector<std::string> AdManager::GetEnabledProviders(AdSpace adSpace) const {
    std::vector<std::string> names;
    for (const AdProvider& each : _providers) {
        if (each.IsEnabled() && each.CanShow(adSpace)) names.push_back(each.Name());
    }
    return names;
}

void AdManager::FrameUpdate() {
    RemoveFinishedOrders();
    // Copies, because callbacks place and remove orders.
    for (const auto& [space, order] : Orders<AdOrder>(adOrders)) order->Update(Time::RealDelta());
    for (const auto& [space, order] : Orders<NativeBannerOrder>(nativeBanners)) order->Update(Time::Delta());
}

void AdManager::RemoveFinishedOrders() {
    const auto retire = [this](const auto& entry) {
        if (entry.second->Status() != AdProviderStatus::Finished) return false;
        entry.second->ClearCallBacks();
        // Cancels the space for every adapter, including those that failed and so left the order's
        // ready list, which End no longer reaches.
        Cancel(entry.first);
        return true;
    };
    std::erase_if(adOrders, retire);
    std::erase_if(nativeBanners, retire);
}

std::shared_ptr<AdOrder> AdManager::OrderOf(AdSpace adSpace) const {
    const auto order = adOrders.find(adSpace);
    return order != adOrders.end() ? order->second : nullptr;
}

template <class Order>
void AdManager::Place(Orders<Order>& orders, std::shared_ptr<Order> order) {
    const AdSpace adSpace = order->adSpace;
    orders[adSpace] = order;
    for (const AdProvider& each : _providers) {
        if (each.IsEnabled() && each.CanShow(adSpace)) order->Ask(each);
    }
    if (order->IsInUse()) return;
    // Erased before the error is told, because the callback may place a new order for this space,
    // which a later erase would remove.
    orders.erase(adSpace);
    Tell(order->OnPrecachError, adSpace, Format("Not eny active provider found for adspace{0}", NameOf(adSpace)));
}

void AdManager::Prepare(AdSpace adSpace, MessageCallback onLoadBest, MessageCallback onError, float waitForBest,
                        float timeout) {
    RemoveFinishedOrders();
    // Leaves silently: neither callback is called.
    if (ShouldHideAdInterface()) return;
    if (const auto open = OrderOf(adSpace); open && open->IsInUse()) {
        const std::string showing = open->showProvider != nullptr ? open->showProvider->Name() : "";
        return Tell(onError, adSpace,
                    Format("adSpace {0} is curently in Use Request Again Later! Status:{1} providerName:{2}",
                           NameOf(adSpace), NameOf(open->Status()), showing));
    }
    const auto order = std::make_shared<AdOrder>(*this, adSpace, waitForBest, timeout, std::move(onError));
    order->OnLoad = std::move(onLoadBest);
    Place(adOrders, order);
}

void AdManager::Prepare(AdSpace adSpace, bool showOnLoad, AdAttempt attempt) {
    // Counts down on a copy that the callbacks capture. A TryToLoad of 3 becomes 2, 1 and 0 over
    // three failing loads, and the third error goes to OnLoadError. Both 1 and 0 give a single
    // load.
    --attempt.TryToLoad;
    const auto onLoad = [this, showOnLoad, attempt](AdSpace space, const std::string&) {
        if (showOnLoad) AutoShowAd(space, attempt);
    };
    const auto onError = [this, showOnLoad, attempt](AdSpace space, const std::string& message) {
        attempt.TryToLoad > 0 ? Prepare(space, showOnLoad, attempt) : Tell(attempt.OnLoadError, message);
    };
    Prepare(adSpace, onLoad, onError, attempt.WaitForBest, attempt.TimeOut);
}

bool AdManager::isPrepared(AdSpace adSpace) const {
    const auto order = OrderOf(adSpace);
    return order && order->Status() == AdProviderStatus::Loaded;
}

void AdManager::Cancel(AdSpace adSpace) {
    for (const AdProvider& each : _providers) each.Cancel(adSpace);
}

void AdManager::Show(AdSpace adSpace, ShowCallbacks callbacks) {
    RemoveFinishedOrders();
    const auto order = OrderOf(adSpace);
    if (!order) return Tell(callbacks.OnShowError, adSpace, "Space NotFound");
    order->callbacks = std::move(callbacks);
    order->Show();
}

void AdManager::Show2(AdSpace adSpace, ShowCallbacks callbacks) {
    RemoveFinishedOrders();
    const auto order = OrderOf(adSpace);
    if (!order) return Tell(callbacks.OnNotLoaded, adSpace, "NotLoaded");
    // Replaces the error callback given to Prepare, so a timeout is now reported as not loaded. It
    // is copied here because the callbacks are moved away below.
    order->OnPrecachError = callbacks.OnNotLoaded;
    // Serves an order that is still preparing, for which Show merely stores the callbacks. The
    // order owns this function, so a raw pointer is enough, and a shared one would make the order
    // own itself.
    order->OnLoad = [loaded = order.get()](AdSpace, const std::string&) { loaded->Show(); };
    Show(adSpace, std::move(callbacks));
}

void AdManager::AutoShowAd(AdSpace adSpace, const AdAttempt& attempt) {
    if (isShowing) return Tell(attempt.OnShowError, "Curently isShowing Other Ad");
    isShowing = true;
    const auto reload = [this, adSpace, attempt](bool showOnLoad) {
        // The flag covers all spaces and stays set until here, so an AutoShowAd call made from
        // inside OnFinish or OnClose is turned away.
        isShowing = false;
        Prepare(adSpace, showOnLoad, attempt);
    };
    const auto endWith = [this, reload](const std::function<void()>& answer) {
        return [this, reload, answer](AdSpace) {
            lastAdShown = Time::Now();
            Tell(answer);
            reload(false);
        };
    };
    const auto fail = [this, reload, attempt](AdSpace space, const std::string& message) {
        Tell(attempt.OnShowError, message);
        Cancel(space);
        reload(false);
    };
    try {
        Show2(adSpace,
              {endWith(attempt.OnFinish), endWith(attempt.OnClose), {}, fail, [reload](AdSpace, const std::string&) {
                   // Reached when there is no order yet or it timed out: a new one is loaded, and
                   // AutoShowAd runs again once it is ready.
                   reload(true);
               }});
    } catch (const std::exception& error) {
        // Without this, an exception would leave isShowing set and block later AutoShowAd calls
        // for every space.
        fail(adSpace, error.what());
        Log::Error("An advertisement could not be shown: {}", error.what());
    }
}

void AdManager::ShowNativeBanner(AdSpace adSpace, BannerCallback onLoadBest, MessageCallback onError, float waitForBest,
                                 float timeout, float maxLifeTime) {
    const auto order = std::make_shared<NativeBannerOrder>(*this, adSpace, waitForBest, timeout, std::move(onError));
    order->OnLoad = [this, onLoadBest, maxLifeTime](AdSpace space, const std::string& text,
                                                    const NativeBanner& banner) {
        curentNativeBanner = banner;
        // The old timer would otherwise clear the newer banner: with a lifetime of 60 and banners
        // arriving at 0 and 50, the second would vanish at 60, after only 10 seconds.
        _bannerExpiry.Cancel();
        _bannerExpiry = AfterRealSeconds(this, maxLifeTime, [this] { curentNativeBanner.reset(); });
        Tell(onLoadBest, space, text, banner);
    };
    Place(nativeBanners, order);
}

}  // namespace redoubt::AdSystem
