/*
 * Offers one refill for a watched advertisement; subclasses say in TitleKey and Refill what is
 * refilled. WatchVideo shows an ad at once if there is one, otherwise it puts up a waiting screen
 * and is called again through OnAdLoaded. A watched ad ends in OnAdFinished, which refills, starts
 * the cooldown and closes the dialog.
 */
#include "meta/battery/ad_refill_dialog.h"

#include "app/dialogs/waiting.h"
#include "app/localization/text_localizer.h"
#include "engine/text/label.h"
#include "engine/text/shaped_text.h"
#include "engine/ui/button.h"
#include "meta/battery/battery_manager.h"
#include "store/ads/ad_manager.h"

namespace redoubt {

namespace {

bool IsCoolingDown() {
    return BatteryManager::AdCooldown() > TimeSpan();
}

}  // namespace

void AdRefillDialog::Describe(Fields& fields) {
    FIELDS(_waiting, _titleTxt, _adTxt, _warningTxt, _icon, _adButton, _closeButton);
}

void AdRefillDialog::OnCreated() {
    _adButton->Clicked.Connect(this, &AdRefillDialog::WatchVideo);
    _closeButton->Clicked.Connect(this, &AdRefillDialog::Close);
}

void AdRefillDialog::OnActivated() {
    _warningTxt->SetActive(false);
    _icon->SetActive(true);
    _titleTxt->SetKey(TitleKey(), LeftToRightIsolated("+1"));  // Else Persian words put the sign after it.
    WhileActive(CountDown());
}

Task AdRefillDialog::CountDown() {
    while (true) {
        SetAdButton();
        co_await Seconds(1);
    }
}

void AdRefillDialog::SetAdButton() {
    _adButton->SetInteractable(!IsCoolingDown());
    IsCoolingDown() ? _adTxt->SetText(BatteryManager::AdCooldown().ToString()) : _adTxt->SetKey("WATCH_AD");
}

void AdRefillDialog::WatchVideo() {
    // The button is updated only once a second, and OnAdLoaded comes here too, so the cooldown is
    // checked again.
    if (IsCoolingDown()) return;
    if (!AdManager::CanShowRewarded()) return WaitForAd();
    // The dialog may be gone when the ad ends, so the callback goes through a Ref and checks it.
    const auto onFinished = [self = Ref<AdRefillDialog>(this)](bool isWatched) {
        if (self) self->OnAdFinished(isWatched);
    };
    AdManager::ShowRewarded("battery", onFinished, true);
}

void AdRefillDialog::WaitForAd() {
    // Ends an earlier wait first, or its screen would stay behind when _waitingInstance is
    // replaced.
    StopWaiting();
    _waitingInstance = _waiting.Create(Host());
    _waitingInstance->Show(TextLocalizer::GetStringFromMainTable("SAVEWAVE_LOADING_AD"), true,
                           [this] { StopWaiting(); });
    // Connected before the request, so an ad that loads at once is not missed.
    AdManager::OnRewardedLoaded.Connect(this, &AdRefillDialog::OnAdLoaded);
    AdManager::PrepareRewarded();
}

void AdRefillDialog::StopWaiting() {
    if (_waitingInstance) _waitingInstance->Finish();
    AdManager::OnRewardedLoaded.Disconnect(this);
}

void AdRefillDialog::OnAdLoaded() {
    StopWaiting();
    WatchVideo();
}

void AdRefillDialog::OnAdFinished(bool isWatched) {
    // An ad that was not watched starts no cooldown, so the player may try again right away.
    if (!isWatched) {
        _warningTxt->SetActive(true);
        _icon->SetActive(false);
        return;
    }
    Refill();
    BatteryManager::StartAdCooldown();
    Close();
}

}  // namespace redoubt
