#include "modes/conveyor/belt/card_tools.h"

#include "combat/cell_menus/turret_cell_context_menu.h"
#include "combat/markers/turret_pointer_group.h"
#include "combat/turrets/turret_cell.h"
#include "combat/turrets/turret_pool.h"
#include "combat/turrets/turret_so.h"
#include "modes/conveyor/conveyor_item_data.h"

namespace redoubt {

Ref<Object> CardTools::Offer(const ConveyorItemData& item, std::function<void()> onTurretPlaced) {
    const auto* turret = dynamic_cast<const ConveyorItemTurretData*>(&item);
    if (!turret) return nullptr;
    const Ref<TurretPointerGroup> markers = turret->SO->PointerTemplate.Create();
    markers->Init(turret->SO, std::move(onTurretPlaced));
    return &markers->Host();
}

void CardTools::PutAway(Ref<Object>& turretMarkers) {
    if (turretMarkers) turretMarkers->Destroy();
    turretMarkers = nullptr;
}

void CardTools::EquipLastTurret(const ConveyorItemData& item, int level) {
    const Ref<TurretCell> turret = TurretPool::LastTurret;
    if (!turret) return;
    turret->SetLife(item.LifeTime(level));
    turret->LifeTimes = item.LifeTimes;
    turret->UpgradeLevel = level;
    for (int reached = 1; reached < level; ++reached) {
        TurretCellContextMenu::Instance->Cell = turret->upgrade;
        TurretCellContextMenu::Instance->Upgrade();
    }
}

void CardTools::RestBag() {}

}  // namespace redoubt
