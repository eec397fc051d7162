/*
 * Imitates an advertising network with short waits and a sandbox advertisement. `Request` fills a
 * placement's slot, and `Show` empties it, plays the advertisement and requests the next one when
 * that ends. Callers follow the steps through the signals.
 */
#include "platform/ads/ad_network.h"

#include "engine/assets/template.h"
#include "platform/ads/sandbox_ad.h"

namespace redoubt {

namespace {
constexpr float kAnswerSeconds = 0.5f;
}

Task AdNetwork::Configure(std::string applicationId) {
    _applicationId = std::move(applicationId);
    // Waiting a frame lets a caller connect to `Configured` just after this call and still hear
    // it.
    co_await NextFrame();
    Configured.Emit();
}

Task AdNetwork::Request(AdFormat format, std::string placement) {
    Slot& slot = _slots[placement];
    // A repeated request ends here without a signal. The reference to the slot stays valid over
    // the wait below, as a `std::map` does not move its elements.
    if (slot.isLoading || slot.isLoaded) co_return;
    slot = {.format = format, .isLoading = true};
    co_await RealSeconds(kAnswerSeconds);
    slot.isLoading = false;
    // The id is read after the wait, so one that `Configure` sets in the meantime counts.
    slot.isLoaded = !_applicationId.empty() && !placement.empty();
    slot.isLoaded ? Loaded.Emit(format, placement) : LoadFailed.Emit(format, placement, "an id is missing");
}

bool AdNetwork::IsLoaded(Placement placement) const {
    const auto slot = _slots.find(placement);
    return slot != _slots.end() && slot->second.isLoaded;
}

void AdNetwork::Show(Placement placement) {
    Slot& slot = _slots[placement];
    const AdFormat format = slot.format;
    if (!slot.isLoaded) return ShowFailed.Emit(format, placement, "nothing is loaded");
    if (SandboxAd::IsShowing()) return ShowFailed.Emit(format, placement, "another advertisement is showing");
    // Cleared before the advertisement plays, or the `Request` at its end would find the slot
    // loaded and return at once.
    slot.isLoaded = false;

    const Ref<SandboxAd> ad = Template<SandboxAd>::Load("ads/sandbox").Create();
    ad->Clicked.Connect(this, [this, format, placement] { Clicked.Emit(format, placement); });
    ad->Ended.Connect(this, [this, format, placement](SandboxAd::Outcome outcome) {
        Request(format, placement);
        if (outcome == SandboxAd::Outcome::Failed) return ShowFailed.Emit(format, placement, "made to fail");
        Closed.Emit(format, placement, outcome == SandboxAd::Outcome::Watched);
    });
    ad->Play(format);
    Shown.Emit(format, placement);
    RevenuePaid.Emit(format, placement, 0);
}

Task AdNetwork::LoadNative(std::function<void(const NativeAd&)> onLoaded, std::function<void()> onError) {
    co_await RealSeconds(kAnswerSeconds);
    if (_applicationId.empty()) co_return onError();
    onLoaded({_name, "Open", "A test advertisement", Picture::Named("ads/poster"), Picture::Named("icons/video")});
}

}  // namespace redoubt
