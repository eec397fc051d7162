/*
 * Keeps one child marker on every available build cell and builds the group's turret for free on
 * the one that is tapped. The group compares its copy of the cell list with the live one in each
 * frame, and makes all markers anew when they differ. A marker hands its cell to the cell menu,
 * and after a successful build runs the callback given to `Init`.
 */
#include "combat/markers/turret_pointer_group.h"

#include "combat/cell_menus/empty_cell_context_menu.h"
#include "combat/turrets/turret_cell.h"
#include "combat/turrets/turret_pool.h"
#include "combat/turrets/turret_so.h"
#include "engine/render/sprite.h"
#include "level/board/empty_cell.h"
#include "liveops/tutorials/tutorial_object_id.h"

namespace redoubt {

REGISTER_COMPONENT(TurretPointer);
REGISTER_COMPONENT(TurretPointerGroup);

void TurretPointer::Init(Ref<EmptyCell> target, Asset<TurretSO> turret, std::function<void()> onBuilt) {
    Target = target;
    Turret = turret;
    act = std::move(onBuilt);
    SetPosition(target->Center());
    GetSprite()->SetPicture(turret->SmallImage);
    if (const auto mark = target->GetTutorialObjectID(); mark && mark->id != TutorialObjectID::kNone)
        GetTutorialObjectID()->id = mark->id + "_Pointer";
}

void TurretPointer::OnTap(const PointerEvent&) {
    if (WasTapMeant()) CreateTurret();
}

void TurretPointer::CreateTurret() {
    if (!Target || !Target->IsRunning()) return;
    EmptyCellContextMenu& menu = *EmptyCellContextMenu::Instance;
    menu.Cell = Target;
    TurretPool::LastTurret = menu.CreateTurret(Turret, {.changeMoney = false});
    // The menu is closed before the result is tested, so it does not stay open after a failed
    // build.
    menu.Close();
    if (!TurretPool::LastTurret) return;
    TurretPool::LastTurret->SetLife(-1);
    // Called without a test, so `Init` must have been given a callable function.
    act();
}

void TurretPointerGroup::Describe(Fields& fields) {
    FIELDS(_pointer);
}

void TurretPointerGroup::Init(Asset<TurretSO> turret, std::function<void()> onBuilt) {
    so = turret;
    act = std::move(onBuilt);
    Refresh();
}

void TurretPointerGroup::FrameUpdate() {
    // `so` is unset until `Init` has run, and without it there is no turret to show on the
    // markers.
    if (so && _cells != EmptyCell::AvailableEmpties) Refresh();
}

void TurretPointerGroup::Refresh() {
    Host().DestroyChildren();
    // The copy is what `FrameUpdate` compares with, so it must be renewed together with the
    // markers.
    _cells = EmptyCell::AvailableEmpties;
    for (const Ref<EmptyCell>& cell : _cells) _pointer.Create(&Host())->Init(cell, so, act);
}

}  // namespace redoubt
