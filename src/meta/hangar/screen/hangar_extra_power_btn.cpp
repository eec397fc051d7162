/*
 * Fills a shop card for one extra power and handles the tap that buys one more of it. Setup stores
 * the power and the card type that the other methods read, so it has to run before Refresh or a
 * tap. A purchase goes from payment to Grant, and the event fired last brings the new count back
 * through Refresh.
 */
#include "meta/hangar/screen/hangar_extra_power_btn.h"

#include "app/events/event_manager.h"
#include "app/game/game_manager.h"
#include "combat/extra_powers/extra_power_info_so.h"
#include "combat/extra_powers/extra_power_manager.h"
#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "meta/hangar/notification_badge_calculator.h"
#include "state/game_state_manager.h"
#include "store/core/payment.h"

namespace redoubt {

REGISTER_COMPONENT(HangarExtraPowerBtn);

void HangarExtraPowerBtn::Describe(Fields& fields) {
    HnagerBtnBase::Describe(fields);
    FIELDS(_image, _title, _desc, _count, _price, countBack, _animator, countBlue, countRed);
}

void HangarExtraPowerBtn::Setup(Asset<ExtraPowerInfoSO> info, ItemType type) {
    _info = info;
    _type = type;
    Host().SetName(info->Name());
    _image->SetPicture(info->SmallSpriteBg);
    _title->SetKey(info->Title);
    _desc->SetKey(info->Desc);
    _price->SetText(Payment::PriceText(info->PriceType, info->Price));
    _btn->SetInteractable(IsForSale());
    Refresh();
}

// Redraws the count alone, since name, price and availability are settled in Setup. A count of 0
// gets the red backing, any other the blue one.
void HangarExtraPowerBtn::Refresh() {
    const int count = ExtraPowerManager::GetExtraPower(_info->Name()).Count;
    _count->SetNumber(count);
    countBack->SetPicture(count != 0 ? countBlue : countRed);
}

// With type None the power is for sale only in a mode whose cardBag is not set.
bool HangarExtraPowerBtn::IsForSale() const {
    return _type != ItemType::None || !GameManager::CurrentModeInfo().cardBag;
}

void HangarExtraPowerBtn::OnClicked() {
    HnagerBtnBase::OnClicked();
    if (!IsForSale() || !Payment::TryPay(_info->PriceType, _info->Price, "Upgrade")) return;
    // Reached only once payment has succeeded, so a refused payment adds nothing and plays no
    // animation.
    Grant();
    _animator->Trigger("Bought");
    EventManager::Fire(EventKeys::ON_REFRESH_ALL_HANGAR);
}

void HangarExtraPowerBtn::Grant() const {
    switch (GameManager::CurrentContentMode()) {
        case ContentMode::ConveyorMode: return GameStateManager::AddConveyorModeCards(_type, 1);
        case ContentMode::Endless: return GameStateManager::AddEndlessModeCards(_type, 1);
        default: ExtraPowerManager::AddExtraPower(_info->Name(), 1); NotificationBadgeCalculator::RefreshIfPresent();
    }
}

}  // namespace redoubt
