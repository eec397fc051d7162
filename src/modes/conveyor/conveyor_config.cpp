#include "modes/conveyor/conveyor_config.h"

namespace redoubt {

REGISTER_ASSET(ConveyorConfig);

void ConveyorItemData::Describe(Fields& fields) {
    FIELDS(Type, sprite);
}

const ConveyorItemData* ConveyorConfig::GetItemByType(ItemType type) const {
    for (const auto* items : {&Turrets, &PowerUps, &ExtraPowerUps}) {
        const auto found = std::ranges::find(*items, type, &ConveyorItemData::Type);
        if (found != items->end()) return &*found;
    }
    return nullptr;
}

void ConveyorConfig::Describe(Fields& fields) {
    FIELDS(Turrets, PowerUps, ExtraPowerUps);
}

}  // namespace redoubt
