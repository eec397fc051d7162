#pragma once

#include <vector>

#include "combat/upgrades/upgrades_info.h"
#include "engine/assets/asset.h"
#include "engine/assets/template.h"
#include "engine/render/picture.h"
#include "records/item_type.h"
#include "records/power_up_id.h"

namespace redoubt {

class NormalPowerPointer;

/// Which cells get a power-up's markers.
NAMED_ENUM(PointerType, pathCell, turretCell);

/// A power-up as one season or mode tunes it, such as power_ups/season1/Mine. Its `Name()`, "Mine", is the same in all
/// of them: it is its key in a hangar record and the name of its button.
struct PowerUpSO : DataAsset {
    ItemType Type = ItemType::None;
    /// Its name is the id of the pool that the placed power-up comes from.
    PowerUpID ID = PowerUpID::None;
    Template<redoubt::NormalPowerPointer> NormalPowerPointer;
    /// Seconds to charge.
    float ActivateTime = 0;
    Picture SmallImage;
    Picture BtnImage;
    /// Only the first counts: it has a step for each hangar level.
    std::vector<UpgradesInfo> UpgradesInfoList;
    PointerType pointerType = PointerType::pathCell;

    void Describe(Fields& fields) override;
};

}  // namespace redoubt
