/*
 * Holds what the turrets' upgrades share: the levels left, the shown reach and the swap of stage
 * pictures. `Upgrade` here only announces a change; `StagedUpgrade` raises the level first and
 * then calls it.
 */
#include "combat/upgrades/base_turret_upgrade.h"

#include <fmt/core.h>

#include "app/game/game_manager.h"
#include "base/numbers.h"
#include "combat/turrets/turret_cell.h"
#include "combat/turrets/turret_so.h"

namespace redoubt {

REGISTER_COMPONENT(CannonUpgrade);
REGISTER_COMPONENT(MGUpgrade);
REGISTER_COMPONENT(SniperUpgrade);

void BaseTurretUpgrade::Upgrade() {
    OnTurretUpgraded.Emit(Get<TurretCell>());
}

int BaseTurretUpgrade::LevelsLeft() const {
    // Levels count from 0, so a table of 3 ends at level 2. An empty table gives -1, which the
    // `max` below turns into no levels left.
    const int highest = IsEndless() ? kHighestLevel : SizeOf(Turret->UpgradesInfoList) - 1;
    return std::max(highest - Level, 0);
}

float BaseTurretUpgrade::GetRadius() const {
    return CurrentRadius * AdditionalRadiusByRadar * ExtraPowerRadius * RaduisExtraPowerExoergic;
}

void BaseTurretUpgrade::Describe(Fields& fields) {
    FIELDS(type, isClickable);
}

bool BaseTurretUpgrade::IsEndless() {
    return GameManager::CurrentContentMode() == ContentMode::Endless;
}

void BaseTurretUpgrade::ShowStage(int stage) {
    for (const char* part : {"Head", "Base"}) {
        // Hiding comes before showing, so that entering the same stage again leaves its picture
        // visible.
        if (const Ref<Object> last = Host().Find(fmt::format("{}/{}", part, lastLevel))) last->SetActive(false);
        if (const Ref<Object> next = Host().Find(fmt::format("{}/{}", part, stage))) next->SetActive(true);
    }
    lastLevel = stage;
}

}  // namespace redoubt
