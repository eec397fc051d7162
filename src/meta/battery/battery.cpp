/*
 * Draws the charge as a row of segments, or as a countdown while energy is unlimited. Refresh
 * redraws it all from BatteryManager, both when the energy changes and once a second, so the gauge
 * keeps no charge of its own.
 */
#include "meta/battery/battery.h"

#include "app/events/event_manager.h"
#include "app/screens/ui_manager.h"
#include "base/numbers.h"
#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "meta/battery/battery_manager.h"

namespace redoubt {

REGISTER_COMPONENT(BatterySegment);
REGISTER_COMPONENT(Battery);

void BatterySegment::Describe(Fields& fields) {
    FIELDS(_energyBar, _animator);
}

void BatterySegment::SetEnergy(float value) {
    _energyBar->SetFill(value);
    _animator->SetFlag("IsFull", value >= 1);
}

void Battery::Describe(Fields& fields) {
    FIELDS(_segmentsContainer, _segmentsTemplate, _timerTxt, _unlimitIcon, _button);
}

void Battery::OnCreated() {
    // The row is built once, and Refresh divides by its length, which BatteryConfigSO::Validate
    // requires to be above zero.
    for (int segment = 0; segment < BatteryManager::Segments(); ++segment) {
        _segments.push_back(_segmentsTemplate.Create(_segmentsContainer));
    }
    if (_button) _button->Clicked.Connect(this, &Battery::Click);
}

void Battery::OnActivated() {
    EventManager::SubscribeWhileActive(EventKeys::ON_ENERGY_CHANGED, this, &Battery::Refresh);
    // Recharging by time does not fire ON_ENERGY_CHANGED, and the countdown moves without any
    // event, so the gauge also has to look for itself.
    WhileActive(RefreshEverySecond());
}

Task Battery::RefreshEverySecond() {
    while (true) {
        Refresh();
        co_await Seconds(1);
    }
}

void Battery::Refresh() {
    const bool isUnlimited = BatteryManager::IsUnlimited();
    _timerTxt->SetActive(isUnlimited);
    _unlimitIcon->SetActive(isUnlimited);
    _segmentsContainer->SetActive(!isUnlimited);
    if (isUnlimited) return _timerTxt->SetText(BatteryManager::UnlimitedTimeLeft().ToString());

    const float segmentSize = BatteryManager::kShownAsFull / static_cast<float>(_segments.size());
    float charge = BatteryManager::CurrentCharge();
    for (const Ref<BatterySegment>& segment : _segments) {
        // With five segments of 20 and a charge of 50 the fills are 1, 1, 0.5, 0 and 0; what is
        // left of the charge falls below zero on the way, hence the clamp.
        segment->SetEnergy(Clamp01(charge / segmentSize));
        charge -= segmentSize;
    }
}

void Battery::Click() {
    if (!BatteryManager::IsFull() && !BatteryManager::IsUnlimited()) UIManager::Open(ScreenIds::UIBatteryDialogPopUp);
}

}  // namespace redoubt
