#pragma once

#include "combat/rewards/item_type.h"
#include "engine/assets/asset.h"
#include "engine/render/picture.h"

namespace redoubt {

/// One kind of card that the belt can deal.
struct ConveyorItemData {
    ItemType Type{};
    Picture sprite;

    Picture GetSprite() const { return sprite; }

    void Describe(Fields& fields);
};

/// The cards of the belt, in the conveyor mode or in a belt event.
struct ConveyorConfig : DataAsset {
    std::vector<ConveyorItemData> Turrets;
    std::vector<ConveyorItemData> PowerUps;
    std::vector<ConveyorItemData> ExtraPowerUps;

    /// Null if the belt has no such card.
    const ConveyorItemData* GetItemByType(ItemType type) const;

    void Describe(Fields& fields) override;
};

}  // namespace redoubt
