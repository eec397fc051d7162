/*
 * Turns a tap on a marked cell into a power-up placed there. Init ties the marker to a cell and a
 * power-up slot; Act checks the tap, the cell and the state of a move before it plays the sound,
 * creates the power-up and, in the conveyor modes, completes the card.
 */
#include "combat/markers/normal_power_pointer.h"

#include "combat/cell_menus/turret_trade.h"
#include "combat/markers/pointer_cell_controller.h"
#include "combat/markers/target_marker.h"
#include "combat/power_ups/kinds/move_power_up.h"
#include "combat/power_ups/power_up_base.h"
#include "combat/power_ups/power_up_so.h"
#include "combat/power_ups/power_up_status_ui.h"
#include "combat/power_ups/power_ups_manager.h"
#include "engine/assets/asset.h"
#include "engine/audio/audio_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/picture.h"
#include "level/board/base_cell.h"

namespace redoubt {

REGISTER_COMPONENT(NormalPowerPointer);

void NormalPowerPointer::Describe(Fields& fields) {
    TargetMarker::Describe(fields);
    FIELDS(soundEffectStringKey, isMove);
}

void NormalPowerPointer::Init(Ref<BaseCell> targetCell, int powerNumber, const Picture& myIcon, bool isTutorial) {
    TargetCell = targetCell;
    myPowerNumberToSpawn = powerNumber;
    Appear(targetCell->Center(), myIcon);
    Get<Collider>()->SetEnabled(!isTutorial);
    TakeTutorialId(targetCell->Host(), "-pointer");
}

void NormalPowerPointer::Act(bool force) {
    // The force flag skips only the test of the tap; a marker that is not interactable stays
    // inert.
    if (!_interactable || (!force && !WasTapMeant())) return;
    if (!TargetCell || !TargetCell->IsActive()) return DestroyMe();
    // A second-phase move without a held turret has nothing to put down, so no power-up is
    // created.
    if (isMove && MovePowerUp::isSecondPhase && !MovePowerUp::HoldsTurret()) {
        return PowerUpStatusUI::Instance->DestroyAllPathCells(false);
    }
    AudioManager::Play(soundEffectStringKey);
    const Asset<PowerUpSO> config = PowerUpsManager::OfSlot(myPowerNumberToSpawn);
    Create(config);
    if (TurretTrade::IsConveyor()) CompleteCard(config->Type);
}

void NormalPowerPointer::Create(Asset<PowerUpSO> config) {
    // The first phase of a move leaves the timer and the markers alone, as the move still needs
    // its second phase.
    if (!isMove || MovePowerUp::isSecondPhase) {
        PowerUpStatusUI::Instance->ResetTimer(config->Name());
        PowerUpStatusUI::Instance->DestroyAllPathCells(false);
    }
    PowerupPool::PlaceForPlayer(config, TargetCell->Center());
}

}  // namespace redoubt
