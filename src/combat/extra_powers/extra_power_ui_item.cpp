/*
 * Turns taps on a power's button into uses of that power. `init` ties the button to its power and
 * to the events that start and end its rest. A tap makes a new `ExtraPowerBase` from the template
 * and hands it this button, and when that use ends it calls `Unselect` here. The static
 * `ActiveExtraPower` is how the buttons know of each other's use.
 */
#include "combat/extra_powers/extra_power_ui_item.h"

#include "app/events/event_keys.h"
#include "app/events/event_manager.h"
#include "app/screens/ui_manager.h"
#include "base/color.h"
#include "base/log.h"
#include "combat/extra_powers/extra_power_base.h"
#include "combat/extra_powers/extra_power_info.h"
#include "combat/extra_powers/extra_power_info_so.h"
#include "combat/extra_powers/extra_power_manager.h"
#include "combat/power_ups/power_up_status_ui.h"
#include "engine/assets/asset.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace redoubt {

REGISTER_COMPONENT(ExtraPowerUIItem);

void ExtraPowerUIItem::Describe(Fields& fields) {
    FIELDS(_button, _img, _count);
}

// Call it once for each button, as it connects the tap and two events. The power must be set
// first, because `Refresh` reads the stock by its name.
void ExtraPowerUIItem::init(Asset<ExtraPowerInfoSO> info) {
    ExtraPowerInfo = info;
    Host().SetName(info->Name());
    _img->SetPicture(info->SmallSprite);
    _button->Clicked.Connect(this, &ExtraPowerUIItem::OnClicked);
    EventManager::Subscribe(EventKeys::ON_POWERUP_ACTIVATED, this, &ExtraPowerUIItem::OnPowerupActivated);
    EventManager::Subscribe(EventKeys::ON_POWERUP_FINISHED, this, &ExtraPowerUIItem::OnPowerupFinishedEvent);
    Refresh();
}

int ExtraPowerUIItem::Stock() const {
    return ExtraPowerManager::GetExtraPower(ExtraPowerInfo->Name()).Count;
}

void ExtraPowerUIItem::Refresh() {
    // Without a count label, the picture's greyness is left alone too.
    if (!_count) return;
    _count->SetNumber(Stock());
    _img->SetGreyscale(Stock() <= 0);
}

void ExtraPowerUIItem::OnClicked() {
    if (_isOnCooldown) return;
    PowerUpStatusUI::Instance->IsPowerAvailable();
    // In the card modes the stock isn't tested here, because the picked card is what pays.
    if (!ExtraPowerBase::IsPlayedFromCards() && Stock() <= 0) return UIManager::OpenMiniHangar(this);

    const Ref<ExtraPowerBase> active = ExtraPowerBase::ActiveExtraPower;
    // Must be worked out before `CancelActive`, which clears the active use. A tap on the selected
    // button then only calls it off, while a tap on another button swaps one use for the other.
    const bool wasSelected = active && active->Info.Get() == this;
    ExtraPowerBase::CancelActive();
    if (wasSelected) return;
    // The old use has ended by now and its button is back to normal, so only this one gets
    // highlighted.
    ExtraPowerInfo->Template.Create()->Init(this);
    Select();
}

void ExtraPowerUIItem::Select() {
    _img->Host().SetLocalScale(1.2f);
    _count->SetColor(Rgb(0xffeb04));
}

void ExtraPowerUIItem::Unselect() {
    _img->Host().SetLocalScale(1);
    _count->SetColor(Rgb(0xcbbdbd));
}

// The event reaches all the buttons, so each picks out its own. Powers that aren't disposable can
// be used again at once.
void ExtraPowerUIItem::OnPowerupActivated(Ref<ExtraPowerUIItem> item) {
    if (item.Get() != this || !ExtraPowerInfo->IsDisposable) return;
    SetCooldown(true);
    Log::Info("Cooldown started for {}", ExtraPowerInfo->Name());
}

// No test of `IsDisposable` is needed, since ending a rest that never began changes nothing.
void ExtraPowerUIItem::OnPowerupFinishedEvent(Ref<ExtraPowerUIItem> item) {
    if (item.Get() != this) return;
    SetCooldown(false);
    Log::Info("Cooldown finished for {}", ExtraPowerInfo->Name());
}

// The rest is shown by fading and an empty stock by greyscale, so both can show at once.
void ExtraPowerUIItem::SetCooldown(bool isOn) {
    _isOnCooldown = isOn;
    _img->SetColor(Colors::kWhite.WithAlpha(isOn ? 0.5f : 1));
}

}  // namespace redoubt
