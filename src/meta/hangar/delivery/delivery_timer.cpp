/*
 * Keeps a card's countdown in step with its delivery, looking at the clock about once a second
 * rather than in each frame. Init() must come first, as it supplies the delivery. When that comes
 * due, UpgradeManager settles it before the hangar is redrawn, so that the cards show the outcome.
 */
#include "meta/hangar/delivery/delivery_timer.h"

#include "engine/scene/time.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "meta/hangar/screen/hangar_sub_upgrade_btn.h"
#include "meta/hangar/upgrade_manager.h"

namespace redoubt {

namespace {

constexpr float kUpdateSeconds = 1;

}  // namespace

REGISTER_COMPONENT(DeliveryTimer);

void DeliveryTimer::Describe(Fields& fields) {
    FIELDS(timer, _progress);
}

void DeliveryTimer::Init(Delivery delivery) {
    _delivery = std::move(delivery);
    // A full interval makes the next frame check at once whether the delivery is already due.
    _timer = kUpdateSeconds;
    ShowTimeLeft();
}

void DeliveryTimer::FrameUpdate() {
    _timer += Time::Delta();
    if (_timer < kUpdateSeconds) return;
    _timer = 0;
    if (_delivery.IsDue()) {
        UpgradeManager::CheckDeliveries();
        HangarSubUpgradeBtn::RefreshHangar();
    } else if (_delivery.IsRunning()) {
        ShowTimeLeft();
    }
}

void DeliveryTimer::ShowTimeLeft() {
    // An overdue delivery has a negative time left, which is shown as zero. The bar fills the
    // other way: with 30 of 50 minutes left it stands at 0.4.
    timer->SetText(std::max(_delivery.Remaining(), TimeSpan()).ToString());
    _progress->SetFill(static_cast<float>(1 - _delivery.ShareLeft()));
}

}  // namespace redoubt
