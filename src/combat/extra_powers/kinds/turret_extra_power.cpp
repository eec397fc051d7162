/*
 * Keeps markers on the turrets that a power suits, and passes the chosen one to the derived
 * class's ActOn.
 */
#include "combat/extra_powers/kinds/turret_extra_power.h"

#include "combat/extra_powers/extra_power_info_so.h"
#include "combat/extra_powers/extra_power_manager.h"
#include "combat/markers/extra_power_pointer.h"
#include "combat/turrets/turret_cell.h"
#include "engine/assets/template.h"
#include "level/board/targetable.h"

namespace redoubt {

void TurretExtraPower::Act(Ref<ITargetable> target) {
    ActOn(*target.As<TurretCell>());
}

Template<ExtraPowerPointer> TurretExtraPower::MarkerTemplate() const {
    return ExtraPowerManager::Catalogue()->HammerExtraPowerPointer;
}

void TurretExtraPower::PlaceMarkers() {
    // Turrets already standing are considered first; the signal below covers those created later.
    for (const Ref<TurretCell>& turret : TurretCell::AvailableTurrets) Consider(turret);
    TurretCell::OnTurretCreated.Connect(Activation(), [this](Ref<TurretCell> turret) { Consider(turret); });
    TurretCell::OnTurretDestroyed.Connect(Activation(), [this] { DropStaleMarkers(); });
}

void TurretExtraPower::Consider(Ref<TurretCell> turret) {
    // Read-only turrets are passed over, such as one whose substitute is just being chosen.
    if (turret->isPlayer1 && !turret->IsReadOnly && Suits(*turret)) Mark(MarkerTemplate(), turret);
}

void TurretExtraPower::DropStaleMarkers() {
    for (const Ref<ExtraPowerPointer>& marker : _pointers) {
        // Tests each marker's own target, since the handler is not told which turret went.
        if (marker && (!marker->Target || !marker->Target->IsActive())) marker->DestroyMe();
    }
}

}  // namespace redoubt
