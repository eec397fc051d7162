/*
 * Keeps one marked obstacle for each side and points that side's turrets at it. Opening, closing
 * and toggling all end in Mark, which stores the cell, redirects the standing turrets and moves
 * the graphic. Turrets that are built or upgraded later get the current mark through
 * OnTurretChanged.
 */
#include "level/markers/obstacle_pointer.h"

#include "combat/turrets/turret_cell.h"
#include "combat/upgrades/base_turret_upgrade.h"
#include "level/board/obstacle_cell.h"
#include "level/match/opponent.h"

namespace redoubt {

REGISTER_COMPONENT(ObstaclePointer);

void ObstaclePointer::Describe(Fields& fields) {
    FIELDS(graphicParent, graphicParent2);
}

void ObstaclePointer::OnCreated() {
    Instance = this;
    // The marks are static and outlive the component, so one left from an earlier scene is cleared
    // here.
    beforeSync();
    TurretCell::OnTurretCreated.Connect(this, [this](Ref<TurretCell> turret) {
        if (!Opponent::InLockstep()) OnTurretChanged(turret);
    });
    // An upgrade may bring the marked obstacle into reach.
    BaseTurretUpgrade::OnTurretUpgraded.Connect(this, &ObstaclePointer::OnTurretChanged);
}

void ObstaclePointer::beforeSync() {
    for (const bool isPlayer1 : {true, false}) Mark(isPlayer1, nullptr);
}

void ObstaclePointer::Close(Ref<ObstacleCell> cell) {
    // An obstacle that is not the marked one leaves the mark alone.
    if (cell == Cell) Mark(true, nullptr);
}

void ObstaclePointer::Close2(Ref<ObstacleCell> cell) {
    if (cell == Cell2) Mark(false, nullptr);
}

void ObstaclePointer::OnTurretChanged(Ref<TurretCell> turret) {
    if (!turret) return;
    turret->DestroyObstacle(turret->isPlayer1 ? Cell : Cell2);
}

void ObstaclePointer::OnTurretBuilt(Ref<TurretCell> turret) {
    if (Opponent::InLockstep()) OnTurretChanged(turret);
}

void ObstaclePointer::Choose(Ref<ObstacleCell> cell) {
    Opponent::Lockstep* const duel = Opponent::InLockstep();
    if (!duel) return Open(cell);
    // The move carries grid coordinates, since a reference to a cell means nothing on the other
    // machine.
    const GridSquare square = GridSquare::Around(cell->Center());
    duel->sendPointerMsg(square.x, square.y);
}

void ObstaclePointer::Mark(bool isPlayer1, Ref<ObstacleCell> cell) {
    (isPlayer1 ? Cell : Cell2) = cell;
    for (const Ref<TurretCell>& turret : TurretCell::AvailableTurrets) {
        if (turret->isPlayer1 != isPlayer1) continue;
        // The old order is withdrawn before the new one is given, for this side's turrets only.
        turret->DontDestroyObstacle();
        turret->DestroyObstacle(cell);
    }

    // Switched off first, so that it locks on anew when it moves.
    Object& graphic = isPlayer1 ? *graphicParent : *graphicParent2;
    graphic.SetActive(false);
    if (!cell) return;
    graphic.SetPosition(cell->Center());
    graphic.SetActive(true);
}

}  // namespace redoubt
