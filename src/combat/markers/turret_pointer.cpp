/*
 * Shows a marker on each free build cell for one given turret, and builds that turret where the
 * player taps. The group redraws all its markers whenever a turret or an obstacle is destroyed,
 * since either may free a cell. Each marker builds through the cell menu without charging money,
 * then runs the group's callback.
 */
#include "combat/markers/turret_pointer.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "app/scenes/level_scene_manager.h"
#include "combat/cell_menus/empty_cell_context_menu.h"
#include "combat/extra_powers/extra_power_info_so.h"
#include "combat/extra_powers/extra_power_manager.h"
#include "combat/turrets/turret_cell.h"
#include "combat/turrets/turret_pool.h"
#include "combat/turrets/turret_so.h"
#include "engine/assets/asset.h"
#include "engine/audio/audio_manager.h"
#include "engine/render/picture.h"
#include "level/board/empty_cell.h"
#include "level/board/obstacle_cell.h"
#include "modes/endless/endless_gamemode_manager.h"

namespace redoubt {

namespace {

// A cell whose obstacle object is still referenced but no longer active counts as free.
bool IsFreeForTurret(const Ref<EmptyCell>& cell) {
    return !cell->obstacle || !cell->obstacle->IsActive();
}

}  // namespace

REGISTER_COMPONENT(TurretPointer);
REGISTER_COMPONENT(TurretPointerGroup);

void TurretPointer::Init(Ref<EmptyCell> target, const Picture& iconSprite, Asset<TurretSO> turretSO) {
    Target = target;
    Turret = turretSO;
    Appear(target->Center(), iconSprite);
    TakeTutorialId(target->Host(), "_Pointer");
}

void TurretPointer::CreateTurret() {
    // The cap is asked about last, so only for a tap that could otherwise build.
    if (!_interactable || !Target || !Target->IsActive() || EndlessGamemodeManager::RefuseAtCap()) return;
    EmptyCellContextMenu& menu = *EmptyCellContextMenu::Instance;
    menu.Cell = Target;
    const Ref<TurretCell> built = menu.CreateTurret(Turret, {.changeMoney = false});
    // After a failed build the marker stays, so that the player can tap it again.
    if (!built) return;
    TurretPool::LastTurret = built;
    built->SetLife(-1);
    AudioManager::Play("build");
    DestroyMe();
    // The callback comes last: by now `LastTurret` is set and this marker is on its way out. If it
    // destroys the group, the second `DestroyMe` on this marker does nothing.
    if (act) act();
}

void TurretPointerGroup::Init(Asset<TurretSO> turret, std::function<void()> onBuilt) {
    so = turret;
    act = std::move(onBuilt);
    TurretCell::OnTurretDestroyed.Connect(Activation(), [this] { OnBoardChanged(); });
    ObstacleCell::OnObstacleDestroyed.Connect(Activation(), [this] { OnBoardChanged(); });
    Refresh();
}

bool TurretPointerGroup::HasFreeCell() {
    return std::ranges::any_of(EmptyCell::AvailableEmpties, IsFreeForTurret);
}

void TurretPointerGroup::ClearPointersList() {
    RemoveMarkers(_pointers);
}

// The refresh goes through `After` with a delay of zero, not straight from the signal's handler.
void TurretPointerGroup::OnBoardChanged() {
    // Turrets also leave when the level ends, and no marker may be made then.
    if (!LevelSceneManager::IsLoading()) WhileActive(After(this, 0, [this] { Refresh(); }));
}

void TurretPointerGroup::Refresh() {
    ClearPointersList();
    for (const Ref<EmptyCell>& cell : EmptyCell::AvailableEmpties) {
        if (!IsFreeForTurret(cell)) continue;
        const Ref<TurretPointer> marker = ExtraPowerManager::Catalogue()->TurretPointer.Create();
        marker->Init(cell, so->SmallImage, so);
        // Each marker gets its own copy of the callback, as the group needs it again for the next
        // refresh.
        marker->SetAction(act);
        _pointers.push_back(marker);
    }
}

}  // namespace redoubt
