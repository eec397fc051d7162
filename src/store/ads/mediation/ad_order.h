#pragma once

#include <map>
#include <memory>

#include "store/ads/mediation/ad_adapter.h"

namespace redoubt::AdSystem {

/// One request for an advertisement. It gives the adapters a while to answer, then takes the best that has.
class BaseAdOrder : public std::enable_shared_from_this<BaseAdOrder> {
public:
    BaseAdOrder(AdManager& manager, AdSpace adSpace, float waitForBest, float timeOut, MessageCallback onError);
    virtual ~BaseAdOrder() = default;

    const AdSpace adSpace;
    MessageCallback OnPrecachError;

    AdProviderStatus Status() const { return _status; }
    /// One of those it asked may still show its space.
    bool IsInUse() const;
    void Ask(const AdProvider& provider);
    void Update(float seconds);
    /// Lets go of whatever the callbacks hold, once the order is done with.
    virtual void ClearCallBacks() { OnPrecachError = nullptr; }

protected:
    /// A callback for an adapter, which may outlive the order.
    template <class Action>
    auto WhileAlive(Action action) {
        return [weak = weak_from_this(), action](AdSpace, const auto&... args) {
            if (const auto alive = weak.lock()) action(args...);
        };
    }

    virtual void Load(const AdProvider& provider, SpaceCallback onLoad, MessageCallback onError) = 0;
    virtual void TakeBest(const AdProvider& best, const std::string& description) = 0;
    virtual void ProviderPrecached(const AdProvider& provider);
    virtual void ProviderPrecacheError(const AdProvider& provider, const std::string& message);
    virtual void TimedOut();
    /// Takes it among the ready, unless another has its priority.
    void AddReady(const AdProvider& provider);
    /// It is finished, and the ready adapters forget it.
    void End();

    AdManager& manager;
    AdProviderStatus _status = AdProviderStatus::Preparing;
    /// By priority.
    std::map<int, const AdProvider*> ReadyProviders;

    std::string errors;

private:
    float WaitforBest;
    float TimeOut;
    float time = 0;
    std::vector<const AdProvider*> AllProviders;
};

/// An order for a full-screen advertisement. When the best fails to show, the next best is shown.
class AdOrder : public BaseAdOrder {
public:
    using BaseAdOrder::BaseAdOrder;

    MessageCallback OnLoad;
    ShowCallbacks callbacks;
    const AdProvider* showProvider = nullptr;

    /// Does nothing while the order is preparing.
    void Show();
    void ClearCallBacks() override;

private:
    void Load(const AdProvider& provider, SpaceCallback onLoad, MessageCallback onError) override;
    void TakeBest(const AdProvider& best, const std::string& description) override;
    /// False if none is left.
    bool ShowBest();
    void Refuse(const std::string& reporter, const std::string& message);
    /// "NAME SPACE", as the manager's observers are told.
    std::string Tag(const AdProvider& provider) const;

    void Finish(const AdProvider& provider);
    void Close(const AdProvider& provider);
    void Click(const AdProvider& provider);
    void ShowError(const AdProvider& provider, const std::string& message);
    void NotLoaded(const std::string& message);
};

/// An order for a banner that the game lays out itself. It is finished once it has handed that over.
class NativeBannerOrder : public BaseAdOrder {
public:
    using BaseAdOrder::BaseAdOrder;

    BannerCallback OnLoad;
    std::function<void(const NativeBanner&)> OnNativeBanner;

    void ClearCallBacks() override;

private:
    void Load(const AdProvider& provider, SpaceCallback onLoad, MessageCallback onError) override;
    void TakeBest(const AdProvider& best, const std::string& description) override;
    /// A banner that comes late is still taken, and its errors are kept from the start.
    void ProviderPrecached(const AdProvider& provider) override;
    void ProviderPrecacheError(const AdProvider& provider, const std::string& message) override;
    /// Its adapters keep what they have.
    void TimedOut() override;
};

}  // namespace redoubt::AdSystem
