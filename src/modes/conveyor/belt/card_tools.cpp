#include "modes/conveyor/belt/card_tools.h"

#include "combat/cell_menus/turret_cell_context_menu.h"
#include "combat/turrets/turret_cell.h"
#include "combat/turrets/turret_pool.h"
#include "modes/conveyor/conveyor_item_data.h"

namespace redoubt {

Ref<Object> CardTools::Offer(const ConveyorItemData&, std::function<void()>) {
    return nullptr;
}

void CardTools::PutAway(Ref<Object>&) {}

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
