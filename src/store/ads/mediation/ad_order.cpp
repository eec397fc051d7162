/*
 * Runs one request from asking the adapters to its outcome. Ask hands each adapter its callbacks,
 * successes collect in ReadyProviders by priority, and Update adds up the elapsed time until it
 * picks a result or times out. A full-screen order then waits as Loaded for Show and falls back to
 * the next adapter on a show error, while a banner order hands over its content and finishes.
 * Orders must be owned by a shared_ptr, since WhileAlive relies on weak_from_this; without an
 * owner the adapters' answers do nothing.
 */
#include "store/ads/mediation/ad_order.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "store/ads/mediation/mediation_manager.h"

namespace redoubt::AdSystem {

// The limit never undercuts the wait: with waitForBest 5 and timeOut 3, TimeOut becomes 5.
BaseAdOrder::BaseAdOrder(AdManager& manager, AdSpace adSpace, float waitForBest, float timeOut, MessageCallback onError)
    : adSpace(adSpace),
      OnPrecachError(std::move(onError)),
      manager(manager),
      WaitforBest(waitForBest),
      TimeOut(std::max(timeOut, waitForBest)) {}

bool BaseAdOrder::IsInUse() const {
    return std::ranges::any_of(AllProviders, [this](const AdProvider* provider) { return provider->CanShow(adSpace); });
}

void BaseAdOrder::Ask(const AdProvider& provider) {
    // Listed before loading, since an adapter may answer inside Load. The callbacks hold the
    // adapter by reference, so the manager's list must not move while orders live.
    AllProviders.push_back(&provider);
    Load(provider, WhileAlive([this, &provider] { ProviderPrecached(provider); }),
         WhileAlive([this, &provider](const std::string& message) { ProviderPrecacheError(provider, message); }));
}

void BaseAdOrder::ProviderPrecached(const AdProvider& provider) {
    // Depends on the declared order of AdProviderStatus. An adapter that answers after the order
    // has loaded can still join and serve as a fallback.
    if (_status < AdProviderStatus::Showing) AddReady(provider);
}

void BaseAdOrder::AddReady(const AdProvider& provider) {
    // emplace keeps the first holder: of two adapters with priority 3, the later one is not shown
    // by this order, and the clash appears only in the timeout message.
    const auto [holder, isNew] = ReadyProviders.emplace(provider.Priority(), &provider);
    if (!isNew)
        errors += provider.Name() + " try to add same priority ID that Added Befor by " + holder->second->Name() + "\n";
}

void BaseAdOrder::ProviderPrecacheError(const AdProvider& provider, const std::string& message) {
    if (_status == AdProviderStatus::Preparing)
        errors += "ProviderName: " + provider.Name() + " _Error: " + message + "\n";
}

void BaseAdOrder::Update(float seconds) {
    if (_status != AdProviderStatus::Preparing) return;
    time += seconds;
    if (time < WaitforBest) return;
    // The last key is the highest priority. With a wait of 2 and a limit of 5, priorities 1 and 4
    // ready at 2 give 4; with none ready, the next Update that finds one takes it. Readiness is
    // tested before the limit, so it wins when both hold.
    if (!ReadyProviders.empty()) {
        const auto [priority, best] = *ReadyProviders.rbegin();
        TakeBest(*best, Format("Provider Name:{0} Priority:{1}", best->Name(), priority));
    } else if (time >= TimeOut) {
        TimedOut();
    }
}

void BaseAdOrder::TimedOut() {
    // Finished before the callback, which may prepare the same space again. The manager removes
    // only finished orders and would refuse while this one is in use.
    End();
    Tell(OnPrecachError, adSpace, "Timeout!\n" + errors);
}

void BaseAdOrder::End() {
    _status = AdProviderStatus::Finished;
    for (const auto& [priority, provider] : ReadyProviders) provider->Cancel(adSpace);
}

void AdOrder::Load(const AdProvider& provider, SpaceCallback onLoad, MessageCallback onError) {
    provider.provider->Prepare(provider.GetAdUnitFromAdSpace(adSpace), adSpace, std::move(onLoad), std::move(onError));
}

void AdOrder::TakeBest(const AdProvider&, const std::string& description) {
    // Set before the callback, because Show2 makes that callback call Show at once. The chosen
    // adapter is not kept: ShowBest picks again, so a better one that came later can win.
    _status = AdProviderStatus::Loaded;
    Tell(OnLoad, adSpace, description);
}

void AdOrder::ClearCallBacks() {
    BaseAdOrder::ClearCallBacks();
    OnLoad = nullptr;
    callbacks = {};
}

void AdOrder::Show() {
    if (_status == AdProviderStatus::Preparing) return;
    const std::string space = NameOf(adSpace);
    if (_status != AdProviderStatus::Loaded) {
        Refuse(space, Format("Not ready to Show {0} status:{1}", space, NameOf(_status)));
    } else if (!ShowBest()) {
        Refuse("showProvider null " + space, Format("ReadyProviders is Empty {0}", space));
    }
}

bool AdOrder::ShowBest() {
    const auto best = std::find_if(ReadyProviders.rbegin(), ReadyProviders.rend(),
                                   [this](const auto& ready) { return ready.second->CanShow(adSpace); });
    if (best == ReadyProviders.rend()) return false;
    const AdProvider& provider = *best->second;
    // Status and showProvider are set before the adapter's Show, which may call back before it
    // returns. Finish and Click ignore any status but Showing.
    _status = AdProviderStatus::Showing;
    showProvider = &provider;
    Log::Info("Show Ad Request ProviderName:{}", provider.Name());
    provider.provider->Show(
        provider.GetAdUnitFromAdSpace(adSpace), adSpace,
        {.OnFinish = WhileAlive([this, &provider] { Finish(provider); }),
         .OnClose = WhileAlive([this, &provider] { Close(provider); }),
         .OnClick = WhileAlive([this, &provider] { Click(provider); }),
         .OnShowError = WhileAlive([this, &provider](const std::string& message) { ShowError(provider, message); }),
         .OnNotLoaded = WhileAlive([this](const std::string& message) { NotLoaded(message); })});
    manager.OnStartShow.Emit(Tag(provider));
    return true;
}

void AdOrder::Refuse(const std::string& reporter, const std::string& message) {
    End();
    Tell(callbacks.OnShowError, adSpace, message);
    manager.OnShowError.Emit(reporter + " " + message);
}

std::string AdOrder::Tag(const AdProvider& provider) const {
    return provider.Name() + " " + NameOf(adSpace);
}

void AdOrder::Finish(const AdProvider& provider) {
    // End makes a later Close for the same order do nothing, so the caller hears of the reward or
    // the close, not both.
    if (_status != AdProviderStatus::Showing) return;
    End();
    Tell(callbacks.OnFinish, adSpace);
    manager.OnReward.Emit(Tag(provider));
}

void AdOrder::Close(const AdProvider& provider) {
    if (_status == AdProviderStatus::Finished) return;
    End();
    Tell(callbacks.OnClose, adSpace);
    manager.OnClose.Emit(Tag(provider));
}

void AdOrder::Click(const AdProvider& provider) {
    if (_status != AdProviderStatus::Showing) return;
    Tell(callbacks.OnClick, adSpace);
    manager.OnClick.Emit(Tag(provider));
}

void AdOrder::ShowError(const AdProvider& provider, const std::string& message) {
    manager.OnShowError.Emit(Tag(provider) + " " + message);
    if (_status == AdProviderStatus::Preparing || _status == AdProviderStatus::Finished) return;
    // Removing the failed adapter makes the retry move down and finally stop. With 5, 3 and 1
    // ready and able to show, a failure of 5 shows 3, and the caller hears of an error only once 1
    // has failed too.
    std::erase_if(ReadyProviders, [&](const auto& ready) { return ready.second == &provider; });
    if (ShowBest()) return;
    End();
    Tell(callbacks.OnShowError, adSpace, message);
}

void AdOrder::NotLoaded(const std::string& message) {
    End();
    Tell(callbacks.OnNotLoaded, adSpace, message);
}

void NativeBannerOrder::Load(const AdProvider& provider, SpaceCallback onLoad, MessageCallback onError) {
    provider.provider->ShowNativeBanner(provider.GetAdUnitFromAdSpace(adSpace), adSpace, std::move(onLoad),
                                        std::move(onError));
}

void NativeBannerOrder::ClearCallBacks() {
    BaseAdOrder::ClearCallBacks();
    OnLoad = nullptr;
    OnNativeBanner = nullptr;
}

void NativeBannerOrder::ProviderPrecached(const AdProvider& provider) {
    AddReady(provider);
    Log::Info("ReadyProviders.Count{}", ReadyProviders.size());
}

void NativeBannerOrder::ProviderPrecacheError(const AdProvider& provider, const std::string& message) {
    Log::Info("ProviderPrecacheError=>{}//isInit:True//{}", provider.Name(), message);
    errors += "ProviderName: " + provider.Name() + " _Error: " + message + "\n";
}

void NativeBannerOrder::TimedOut() {
    _status = AdProviderStatus::Finished;
    Tell(OnPrecachError, adSpace, "Timeout!\n" + errors);
}

void NativeBannerOrder::TakeBest(const AdProvider& best, const std::string& description) {
    _status = AdProviderStatus::Finished;
    // The content is read from the adapter, which has to fill it before it reports success.
    Tell(OnLoad, adSpace, description, best.provider->LoadedNativeBanner);
    Tell(OnNativeBanner, best.provider->LoadedNativeBanner);
}

}  // namespace redoubt::AdSystem
