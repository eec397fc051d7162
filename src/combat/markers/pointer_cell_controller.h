#pragma once

#include <vector>

#include "app/boot/scene_singleton.h"
#include "base/color.h"
#include "combat/markers/target_marker.h"
#include "engine/assets/asset.h"
#include "records/item_type.h"

namespace redoubt {

class PathCell;
struct PowerUpSO;

NAMED_ENUM(TypeItem, TOWER, POWERUP, EXTRA_POWERUP);

/// The colours of the markers of one kind of card.
struct ColorPointer {
    ItemType type = ItemType::None;
    Color bgColor;
    Color outlineColor;
    Color iconColor;

    void Describe(Fields& fields) { FIELDS(type, bgColor, outlineColor, iconColor); }
};

/// Places a card's power-up on its road cell. It is pooled.
class GeneralPointer : public TargetMarker {
public:
    void Init(TypeItem type, Ref<PathCell> target, Asset<PowerUpSO> powerUp, const ColorPointer& colors);
    /// Drops the power-up here, as a tap on the marker does.
    void OnChosen() override;

private:
    void Vanish() override { BackToPool(); }

    TypeItem itemType = TypeItem::POWERUP;
    Ref<PathCell> Target;
    Asset<PowerUpSO> powerSO;
};

/// Marks the road for the power-up card that the player has picked.
class PointerCellController : public SceneSingleton<PointerCellController> {
public:
    void ActivePointer(ItemType type, TypeItem typeItem);
    void DeActivePointer();

    void Describe(Fields& fields) override;
    void OnDestroyed() override { DeActivePointer(); }

private:
    std::vector<ColorPointer> dataPowerups;
    std::vector<Ref<GeneralPointer>> _allNormalPowerPointers;
};

/// Spends the picked card, whose item of that kind is on the board now.
void CompleteCard(ItemType kind);

}  // namespace redoubt
