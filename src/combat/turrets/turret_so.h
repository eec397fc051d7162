#pragma once

#include <vector>

#include "combat/upgrades/upgrades_info.h"
#include "engine/assets/template.h"
#include "engine/render/picture.h"
#include "records/item_type.h"
#include "records/turret_id.h"

namespace redoubt {

class TurretCell;
class TurretPointerGroup;

/// A kind of turret as one season or mode tunes it, such as turrets/season1/MG. Its `Name()`, "MG", is the same in all
/// of them: it is the key of the turret in a hangar record and in the endless table.
struct TurretSO : DataAsset {
    /// `None` for the kinds that no card stands for.
    ItemType Type = ItemType::None;
    /// Its name is the id of the turret's pool; with "_Placeholder" after it, that of its preview.
    TurretID ID = TurretID::None;
    redoubt::Template<TurretCell> Template;
    redoubt::Template<TurretCell> MultiTemplate;
    /// To build it, and again for each upgrade.
    int Price = 0;
    Picture ButtonImage;
    Picture SmallImage;
    /// By level; a new turret has level 0.
    std::vector<UpgradesInfo> UpgradesInfoList;
    /// The markers by which it is placed from a card.
    redoubt::Template<TurretPointerGroup> PointerTemplate;

    void Describe(Fields& fields) override;
};

}  // namespace redoubt
