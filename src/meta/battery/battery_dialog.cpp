/*
 * Adds a token price to the advertisement dialog; both ways of paying end in the same Refill. The
 * base class runs the ad and its cooldown, while SpendBullet takes the tokens. The dialog also
 * listens to the energy events, so it leaves when recharging fills the battery.
 */
#include "app/events/event_manager.h"
#include "engine/audio/audio_manager.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "meta/battery/ad_refill_dialog.h"
#include "meta/battery/battery_manager.h"
#include "store/core/payment.h"

namespace redoubt {

/// Sells one segment of the battery for tokens or for an advertisement. It leaves when the battery is full.
class BatteryDialog : public AdRefillDialog {
public:
    void Describe(Fields& fields) override {
        AdRefillDialog::Describe(fields);
        FIELDS(_priceTxt, _tokenButton);
    }

    void OnCreated() override {
        AdRefillDialog::OnCreated();
        _tokenButton->Clicked.Connect(this, &BatteryDialog::SpendBullet);
    }

    void OnActivated() override {
        AdRefillDialog::OnActivated();
        _priceTxt->SetText(Payment::PriceText(PriceType::Token, BatteryManager::EnergyPrice()));
        EventManager::SubscribeWhileActive(EventKeys::ON_ENERGY_CHANGED, this, &BatteryDialog::OnChanged);
        // Recharging by time fires only the tick, so without it a battery that fills up by itself
        // would go unnoticed.
        EventManager::SubscribeWhileActive(EventKeys::ON_ENERGY_TICK, this, &BatteryDialog::OnChanged);
    }

private:
    const char* TitleKey() const override { return "EXTRA_ENERGY"; }

    void Refill() override {
        AudioManager::Play("power-surge");
        BatteryManager::AddEnergy();
    }

    void OnChanged() {
        if (BatteryManager::IsFull()) Close();
    }

    void SpendBullet() {
        // Without a payment nothing is refilled and the dialog stays open.
        if (!Payment::TryPay(PriceType::Token, BatteryManager::EnergyPrice(), "battery")) return;
        Refill();
        // One segment need not fill the battery, so OnChanged alone might not close the dialog.
        Close();
    }

    Ref<Label> _priceTxt;
    Ref<Button> _tokenButton;
};

REGISTER_COMPONENT(BatteryDialog);

}  // namespace redoubt
