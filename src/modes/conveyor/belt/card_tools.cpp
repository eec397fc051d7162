/*
 * Links a card to the tools that put its item on the board. Offer picks the tool by the concrete
 * type of the item, and PutAway clears whatever an earlier Offer left behind. Once a turret
 * stands, EquipLastTurret finds it through the pool and gives it the card's values, so it has to
 * run before another turret is placed.
 */
#include "modes/conveyor/belt/card_tools.h"

#include "app/utilities/utilities.h"
#include "combat/cell_menus/turret_cell_context_menu.h"
#include "combat/extra_powers/extra_power_base.h"
#include "combat/extra_powers/extra_power_ui.h"
#include "combat/extra_powers/extra_power_ui_conveyor_mode.h"
#include "combat/extra_powers/extra_power_ui_item.h"
#include "combat/markers/pointer_cell_controller.h"
#include "combat/markers/turret_pointer.h"
#include "combat/power_ups/power_up_so.h"
#include "combat/power_ups/power_up_status_ui.h"
#include "combat/turrets/turret_cell.h"
#include "combat/turrets/turret_pool.h"
#include "combat/turrets/turret_so.h"
#include "modes/conveyor/conveyor_item_data.h"

namespace redoubt {

Ref<Object> CardTools::Offer(const ConveyorItemData& item, std::function<void()> onTurretPlaced) {
    if (const auto* powerUp = dynamic_cast<const ConveyorItemPowerUpData*>(&item)) {
        PointerCellController::Instance()->ActivePointer(powerUp->SO->Type, TypeItem::POWERUP);
    }
    if (const auto* power = dynamic_cast<const ConveyorItemExtraPowerUpData*>(&item)) {
        ExtraPowerUi::Instance->ButtonOf(power->SO)->OnClicked();
    }
    const auto* turret = dynamic_cast<const ConveyorItemTurretData*>(&item);
    // Powers end here with null, since their markers belong to shared controllers and PutAway
    // clears them there.
    if (!turret) return nullptr;
    const Ref<TurretPointerGroup> markers = turret->SO->PointerTemplate.Create();
    markers->Init(turret->SO, std::move(onTurretPlaced));
    return &markers->Host();
}

// Does not ask which kind was offered, so it can run before any new pick. The caller's reference
// is emptied, which keeps a second call from destroying the same markers again.
void CardTools::PutAway(Ref<Object>& turretMarkers) {
    if (turretMarkers) turretMarkers->Destroy();
    turretMarkers = nullptr;
    ExtraPowerBase::CancelActive();
    PointerCellController::Instance()->DeActivePointer();
    PowerUpStatusUI::Instance->DestroyAllPathCells(false);
}

void CardTools::EquipLastTurret(const ConveyorItemData& item, int level) {
    const Ref<TurretCell> turret = TurretPool::LastTurret;
    // Without a placed turret there is nothing to equip.
    if (!turret) return;
    turret->SetLife(item.LifeTime(level));
    turret->LifeTimes = item.LifeTimes;
    turret->UpgradeLevel = level;
    // A turret starts at level 1, so level 3 takes two upgrades, and level 0 or 1 takes none.
    for (int reached = 1; reached < level; ++reached) {
        // Upgrade takes no argument and works through the shared menu, so its cell is set before
        // each step.
        TurretCellContextMenu::Instance->Cell = turret->upgrade;
        TurretCellContextMenu::Instance->Upgrade();
    }
}

void CardTools::RestBag() {
    // Five seconds, in the ticks of the match's clock.
    constexpr int kRestTicks = Utilities::ExactTicks(5);
    ExtraPowerUiConveyorMode::Instance->Init();
    ExtraPowerUiConveyorMode::Instance->SetTimer(kRestTicks);
}

}  // namespace redoubt
