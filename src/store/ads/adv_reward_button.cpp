/*
 * Carries a tap through to a rewarded advertisement and its result. `Serve` marks the button busy,
 * then either shows a loaded advertisement or asks for one and waits for the manager's loaded
 * signal. Both ways meet in `ShowAd`, and the end comes back through `OnAdFinished` to the owner's
 * callback. One flag blocks further taps while a tap is served, the other marks the part of that
 * time spent waiting for a load.
 */
#include "store/ads/adv_reward_button.h"

#include <utility>

#include "app/screens/ui_manager.h"
#include "engine/ui/button.h"
#include "level/balloons/ballon_spawner.h"
#include "level/clock/tickmanager.h"
#include "store/ads/ad_manager.h"

namespace redoubt {

REGISTER_COMPONENT(AdvRewardButton);

namespace {

void HoldForAd(const std::string& factor, bool isHeld) {
    // There may be no spawner, while the playback speed is set in either case.
    if (BallonSpawner::Instance) BallonSpawner::Instance->isPause = isHeld;
    Tickmanager::SetAdditionalPlaybackSpeed(factor, isHeld ? 0 : 1);
}

}  // namespace

void AdvRewardButton::Describe(Fields& fields) {
    FIELDS(_viewAdButton, _loading, _label, isLoadingDialog);
}

void AdvRewardButton::OnCreated() {
    hasButton = static_cast<bool>(_viewAdButton);
    if (hasButton) _viewAdButton->Clicked.Connect(this, &AdvRewardButton::Serve);
    AdManager::OnRewardedLoaded.Connect(this, [this] {
        // The signal reaches each of these buttons, so only one that is waiting may react.
        // Availability is asked again because another listener may have used the advertisement
        // first.
        if (_isWaitingForLoadingVideo && AdManager::CanShowRewarded()) ShowAd();
    });
}

void AdvRewardButton::OnDeactivated() {
    // Once `ShowAd` has run, the waiting flag is already false, so the dialog is then left for
    // `OnAdFinished` to hide.
    if (std::exchange(_isWaitingForLoadingVideo, false) && isLoadingDialog) UIManager::HideLoadingDialog();
}

void AdvRewardButton::OnTap(const PointerEvent&) {
    if (!hasButton) Serve();
}

void AdvRewardButton::Initialize(std::function<void(bool)> onVideoFinished, std::string videoLogKey) {
    _onVideoFinished = std::move(onVideoFinished);
    _videoLogKey = std::move(videoLogKey);
    SetBusy(false);
}

void AdvRewardButton::Initialize(std::function<void(bool)> onVideoFinished, std::string videoLogKey,
                                 bool interactable) {
    _onVideoFinished = std::move(onVideoFinished);
    _videoLogKey = std::move(videoLogKey);
    SetInteractable(interactable);
}

void AdvRewardButton::SetInteractable(bool interactable) {
    if (_viewAdButton) _viewAdButton->SetInteractable(interactable);
}

void AdvRewardButton::SetBusy(bool isBusy) {
    _hasVideoButtonClicked = isBusy;
    // Cleared even when the button becomes busy, which is why `Serve` sets it only after calling
    // `SetBusy`.
    _isWaitingForLoadingVideo = false;
    if (_loading) _loading->SetActive(isBusy);
    if (_label) _label->SetActive(!isBusy);
}

void AdvRewardButton::Serve() {
    if (_hasVideoButtonClicked) return;
    SetBusy(true);
    if (isLoadingDialog) OpenWaitDialog();
    if (AdManager::CanShowRewarded()) return ShowAd();
    // Set before the request, so that a load reported during the call is not ignored.
    _isWaitingForLoadingVideo = true;
    AdManager::PrepareRewarded();
}

void AdvRewardButton::OpenWaitDialog() {
    HoldForAd("prepare_ad", true);
    UIManager::ShowLoadingDialog(Wording::Of("WAIT_FOR_AD"), [self = Ref<AdvRewardButton>(this)] {
        // Released outside the check on `self`, so the match goes on even if the button is gone.
        HoldForAd("prepare_ad", false);
        if (self) self->SetBusy(false);
    });
}

void AdvRewardButton::ShowAd() {
    // Keeps a further loaded signal from showing a second advertisement for the same tap.
    _isWaitingForLoadingVideo = false;
    AdManager::ShowRewarded(_videoLogKey, [self = Ref<AdvRewardButton>(this)](bool isWatched) {
        if (self) self->OnAdFinished(isWatched);
    });
}

void AdvRewardButton::OnAdFinished(bool isWatched) {
    if (isLoadingDialog) UIManager::HideLoadingDialog();
    SetBusy(false);
    // Comes before the callback, so an owner that calls `Activate` or `Initialize` from it has the
    // last word.
    if (isWatched) Deactivate();
    // A copy, because the owner may initialise the button anew.
    if (const auto finished = _onVideoFinished) finished(isWatched);
}

void AdvRewardButton::ExplainEarlyClose() {
    HoldForAd("watch_full_ad_dialog", true);
    UIManager::ShowBasicDialog(Wording::Of("BALLON_ONCLOSED_AD"), [] { HoldForAd("watch_full_ad_dialog", false); });
}

}  // namespace redoubt
