/*
 * Moves a turret in two placements that share static state, as each placement is a separate,
 * short-lived object. The first remembers the turret under it and marks the free cells; the second
 * swaps that turret with the chosen free cell. `isSecondPhase` tells which one is due.
 */
#include "combat/power_ups/kinds/move_power_up.h"

#include <algorithm>

#include "app/utilities/utilities.h"
#include "combat/power_ups/power_up_base.h"
#include "combat/power_ups/power_up_status_ui.h"
#include "combat/turrets/turret_cell.h"
#include "combat/turrets/turret_logic.h"
#include "level/board/base_cell.h"
#include "level/board/empty_cell.h"

namespace redoubt {

REGISTER_COMPONENT(MovePowerUp);

bool MovePowerUp::HoldsTurret() {
    return firstCell && firstCell->IsActive() && firstCell->turretLogic->index == _pickedLife;
}

void MovePowerUp::Begin() {
    isSecondPhase ? SetDown() : PickUp();
    // The phase flips even if `SetDown` moved nothing, so the next placement picks a turret up
    // again.
    isSecondPhase = !isSecondPhase;
    PowerupPool::Remove(this);
}

void MovePowerUp::PickUp() {
    const auto isHere = [this](const BaseCell& cell) { return glm::distance(cell.Center(), Position()) < 0.5f; };
    PowerUpStatusUI& bar = *PowerUpStatusUI::Instance;
    bar.DestroyAllPathCells(true);
    for (const Ref<EmptyCell>& cell : EmptyCell::AvailableEmpties) {
        if (!isHere(*cell)) bar.Mark(cell, 0, false);
    }
    // Cleared first, so that a placement with no turret under it does not keep the one from an
    // earlier move.
    firstCell = nullptr;
    for (const Ref<TurretCell>& turret : TurretCell::AvailableTurrets) {
        if (isHere(*turret)) firstCell = turret;
    }
    if (firstCell) _pickedLife = firstCell->turretLogic->index;
}

void MovePowerUp::SetDown() {
    const auto& cells = EmptyCell::AvailableEmpties;
    const auto target = std::ranges::find_if(
        cells, [this](const auto& cell) { return Utilities::isEqual(cell->Center(), Position()); });
    if (target == cells.end() || !HoldsTurret()) return;
    Ref<EmptyCell>(*target)->BackToPool();
    // The new empty cell takes the turret's old place, so it must be made before the turret moves.
    EmptyCell::CreateAt(firstCell->Pivot());
    firstCell->SetPosition(Position());
}

}  // namespace redoubt
