/*
 * Runs one use of an extra power from `Init` to its end. `Init` makes it the active one and has
 * the subclass place its markers through `Mark`, which keeps them in `_pointers` for the clean-up.
 * A use ends in `DisableActiveExtraPower`, either called off for free or through `Spend`, which
 * also pays.
 */
#include "combat/extra_powers/extra_power_base.h"

#include "app/analytics/log_manager.h"
#include "combat/cell_menus/turret_trade.h"
#include "combat/extra_powers/extra_power_info_so.h"
#include "combat/extra_powers/extra_power_manager.h"
#include "combat/extra_powers/extra_power_ui.h"
#include "combat/extra_powers/extra_power_ui_item.h"
#include "combat/markers/extra_power_pointer.h"
#include "combat/markers/pointer_cell_controller.h"
#include "engine/assets/template.h"
#include "level/board/targetable.h"

namespace redoubt {

void ExtraPowerBase::CancelActive() {
    if (ActiveExtraPower) ActiveExtraPower->DisableActiveExtraPower();
}

const ExtraPowerInfoSO& ExtraPowerBase::Power() const {
    return *Info->ExtraPowerInfo;
}

bool ExtraPowerBase::IsPlayedFromCards() {
    return TurretTrade::IsConveyor() || TurretTrade::IsEndless();
}

void ExtraPowerBase::Init(Ref<ExtraPowerUIItem> info) {
    Info = info;
    // Set before the markers are placed, so `PlaceMarkers` already finds this use as the active
    // one.
    ActiveExtraPower = this;
    PlaceMarkers();
}

Ref<ExtraPowerPointer> ExtraPowerBase::Mark(Template<ExtraPowerPointer> marker, Ref<ITargetable> target, float scale,
                                            Vec2 offset) {
    const Ref<ExtraPowerPointer> placed = _pointers.emplace_back(marker.Create());
    placed->Init(target, Power().SmallSprite, scale, offset);
    return placed;
}

void ExtraPowerBase::ClearPointersList() {
    RemoveMarkers(_pointers);
}

void ExtraPowerBase::DisableActiveExtraPower() {
    ClearPointersList();
    if (Info) Info->Unselect();
    // Another use may have become the active one by now, and it must not be dropped along with
    // this one.
    if (ActiveExtraPower.Get() == this) ActiveExtraPower = nullptr;
    Host().Destroy();
}

void ExtraPowerBase::Spend() {
    const ExtraPowerInfoSO& power = Power();
    // The use is ended before the bar folds, because `Fold` calls `CancelActive`, which should
    // find nothing left to call off.
    DisableActiveExtraPower();
    if (ExtraPowerUi::Instance) ExtraPowerUi::Instance->Fold();
    if (!TurretTrade::IsConveyor()) LogManager::UseExtraPower(power.Name());
    if (IsPlayedFromCards()) {
        CompleteCard(power.Type);
    } else {
        // This also fires the refresh event, so the buttons on the bar show the new stock.
        ExtraPowerManager::AddExtraPower(power.Name(), -1);
    }
}

}  // namespace redoubt
