#pragma once

#include <map>
#include <memory>

#include "store/ads/mediation/ad_adapter.h"

namespace redoubt::AdSystem {

NAMED_ENUM(AdProviderStatus, Preparing, Loaded, Showing, Finished);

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
    /// It is finished, and the ready adapters forget it.
    void End();

    AdManager& manager;
    AdProviderStatus _status = AdProviderStatus::Preparing;
    /// By priority.
    std::map<int, const AdProvider*> ReadyProviders;

private:
    void ProviderPrecached(const AdProvider& provider);
    void ProviderPrecacheError(const AdProvider& provider, const std::string& message);

    float WaitforBest;
    float TimeOut;
    float time = 0;
    std::vector<const AdProvider*> AllProviders;
    std::string errors;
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

private:
    void Load(const AdProvider& provider, SpaceCallback onLoad, MessageCallback onError) override;
    void TakeBest(const AdProvider& best, const std::string& description) override;
};

}  // namespace redoubt::AdSystem
