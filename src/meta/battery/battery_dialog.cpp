#include "meta/battery/battery_dialog.h"

#include "app/dialogs/waiting.h"
#include "app/events/event_manager.h"
#include "app/localization/text_localizer.h"
#include "engine/audio/audio_manager.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "meta/battery/battery_manager.h"
#include "store/ads/ad_manager.h"
#include "store/core/payment.h"

namespace redoubt {

namespace {

constexpr char kAnalyticsName[] = "battery";

bool IsCoolingDown() {
    return BatteryManager::AdCooldown() > TimeSpan();
}

void Recharge() {
    AudioManager::Play("power-surge");
    BatteryManager::AddEnergy();
}

}  // namespace

REGISTER_COMPONENT(BatteryDialog);

void BatteryDialog::Describe(Fields& fields) {
    FIELDS(_waiting, _titleTxt, _priceTxt, _adTxt, _warningTxt, _icon, _tokenButton, _adButton, _closeButton);
}

void BatteryDialog::OnCreated() {
    _tokenButton->Clicked.Connect(this, &BatteryDialog::SpendBullet);
    _adButton->Clicked.Connect(this, &BatteryDialog::WatchVideo);
    _closeButton->Clicked.Connect(this, &BatteryDialog::Close);
}

void BatteryDialog::OnActivated() {
    _warningTxt->SetActive(false);
    _icon->SetActive(true);
    _titleTxt->SetKey("EXTRA_ENERGY", "+1");
    _priceTxt->SetText(Payment::PriceText(PriceType::Token, BatteryManager::EnergyPrice()));
    EventManager::SubscribeWhileActive(EventKeys::ON_ENERGY_CHANGED, this, &BatteryDialog::OnChanged);
    EventManager::SubscribeWhileActive(EventKeys::ON_ENERGY_TICK, this, &BatteryDialog::OnChanged);
    WhileActive(CountDown());
}

void BatteryDialog::OnChanged() {
    if (BatteryManager::IsFull()) Close();
}

Task BatteryDialog::CountDown() {
    while (true) {
        SetAdButton();
        co_await Seconds(1);
    }
}

void BatteryDialog::SetAdButton() {
    _adButton->SetInteractable(!IsCoolingDown());
    IsCoolingDown() ? _adTxt->SetText(BatteryManager::AdCooldown().ToString()) : _adTxt->SetKey("WATCH_AD");
}

void BatteryDialog::SpendBullet() {
    if (!Payment::TryPay(PriceType::Token, BatteryManager::EnergyPrice(), kAnalyticsName)) return;
    Recharge();
    Close();
}

void BatteryDialog::WatchVideo() {
    if (IsCoolingDown()) return;
    if (!AdManager::CanShowRewarded()) return WaitForAd();
    const auto onFinished = [self = Ref<BatteryDialog>(this)](bool isWatched) {
        if (self) self->OnAdFinished(isWatched);
    };
    AdManager::ShowRewarded(kAnalyticsName, onFinished, true);
}

void BatteryDialog::WaitForAd() {
    StopWaiting();
    _waitingInstance = _waiting.Create(Host());
    _waitingInstance->Show(TextLocalizer::GetStringFromMainTable("SAVEWAVE_LOADING_AD"), true, [] {});
    AdManager::OnRewardedLoaded.Connect(this, &BatteryDialog::OnAdLoaded);
    AdManager::PrepareRewarded();
}

void BatteryDialog::StopWaiting() {
    if (_waitingInstance) _waitingInstance->Finish();
    AdManager::OnRewardedLoaded.Disconnect(this);
}

void BatteryDialog::OnAdLoaded() {
    StopWaiting();
    WatchVideo();
}

void BatteryDialog::OnAdFinished(bool isWatched) {
    if (!isWatched) {
        _warningTxt->SetActive(true);
        _icon->SetActive(false);
        return;
    }
    Recharge();
    BatteryManager::StartAdCooldown();
    Close();
}

}  // namespace redoubt
