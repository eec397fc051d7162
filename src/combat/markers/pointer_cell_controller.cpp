/*
 * Puts a pooled marker on each available road cell for a picked card, and drops the card's
 * power-up where the player taps one. `ActivePointer` clears the earlier markers, looks up the
 * card and its colours, and arms one `GeneralPointer` per cell. A chosen marker has the controller
 * remove the whole set, places the power-up and reports the card as spent through `CompleteCard`.
 */
#include "combat/markers/pointer_cell_controller.h"

#include <algorithm>

#include "app/pools/pool_object_manager.h"
#include "app/resources/common_resource_manager.h"
#include "combat/extra_powers/extra_power_base.h"
#include "combat/power_ups/power_up_base.h"
#include "combat/power_ups/power_up_so.h"
#include "engine/assets/asset.h"
#include "engine/audio/audio_manager.h"
#include "engine/render/sprite.h"
#include "level/board/path_cell.h"
#include "modes/conveyor/belt/conveyor_ui.h"
#include "modes/conveyor/conveyor_config.h"
#include "records/item_type.h"

namespace redoubt {

REGISTER_COMPONENT(GeneralPointer);
REGISTER_COMPONENT(PointerCellController);

void CompleteCard(ItemType kind) {
    ConveyorUI::SetLastItem(kind);
    if (ConveyorUI::Instance) ConveyorUI::Instance->OnPlaced();
}

void GeneralPointer::Init(TypeItem type, Ref<PathCell> target, Asset<PowerUpSO> powerUp, const ColorPointer& colors) {
    itemType = type;
    Target = target;
    powerSO = powerUp;
    Appear(target->Center(), powerUp->SmallImage);
    _back->SetColor(colors.bgColor);
    _outline->SetColor(colors.outlineColor);
    _icon->SetColor(colors.iconColor);
    TakeTutorialId(target->Host(), "-pointer");
}

// Removing the markers also clears this one's `_interactable`, so a second tap cannot place the
// power-up twice. The marker still has to shrink before it goes back to the pool, so its target
// and power-up can be used after that.
void GeneralPointer::OnChosen() {
    if (itemType != TypeItem::POWERUP || !_interactable) return;
    PointerCellController::Instance()->DeActivePointer();
    PowerupPool::PlaceForPlayer(powerSO, Target->Center());
    CompleteCard(powerSO->Type);
}

void PointerCellController::Describe(Fields& fields) {
    FIELDS(dataPowerups);
}

void PointerCellController::ActivePointer(ItemType type, TypeItem typeItem) {
    DeActivePointer();
    ExtraPowerBase::CancelActive();
    AudioManager::Play("Pause");
    const auto& cards = CommonResourceManager::ConveyorConfig()->PowerUps;
    const auto card = std::ranges::find(cards, type, [](const auto& each) { return each.SO->Type; });
    // Both lookups must succeed, since their results are dereferenced for every marker. If either
    // fails, the old markers are already gone and no new ones appear.
    const auto colors = std::ranges::find(dataPowerups, type, &ColorPointer::type);
    if (card == cards.end() || colors == dataPowerups.end()) return;
    for (const Ref<PathCell>& cell : PathCell::AvailablePaths) {
        const Ref<GeneralPointer> marker = PoolObjectManager::GetObject<GeneralPointer>("GeneralPointer");
        marker->Init(typeItem, cell, card->SO, *colors);
        _allNormalPowerPointers.push_back(marker);
    }
}

void PointerCellController::DeActivePointer() {
    RemoveMarkers(_allNormalPowerPointers);
}

}  // namespace redoubt
