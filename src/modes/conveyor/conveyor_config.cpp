/*
 * Gives the rest of the belt one view of three separately typed card lists and checks the fixed
 * openings. Entries joins the lists, and both GetItemByType and CardDealer work from its order.
 * Validate throws a DataError for an opening that the belt could not deal.
 */
#include "modes/conveyor/conveyor_config.h"

#include "base/data_error.h"
#include "combat/extra_powers/extra_power_info_so.h"
#include "combat/power_ups/power_up_so.h"
#include "combat/turrets/turret_so.h"

namespace redoubt {

REGISTER_ASSET(ConveyorConfig);

void ConveyorRewardData::Describe(Fields& fields) {
    FIELDS(LeprechaunCount, reward);
}

// The pointers lead into the lists themselves, so they hold only while those lists are not
// changed.
std::vector<const ConveyorItemData*> ConveyorConfig::Entries() const {
    std::vector<const ConveyorItemData*> entries;
    entries.reserve(Turrets.size() + PowerUps.size() + ExtraPowerUps.size());
    for (const auto& entry : Turrets) entries.push_back(&entry);
    for (const auto& entry : PowerUps) entries.push_back(&entry);
    for (const auto& entry : ExtraPowerUps) entries.push_back(&entry);
    return entries;
}

const ConveyorItemData* ConveyorConfig::GetItemByType(ItemType type) const {
    for (const ConveyorItemData* entry : Entries()) {
        // If a kind is entered twice, the first entry in the joined order is found.
        if (entry->Type == type) return entry;
    }
    return nullptr;
}

void ConveyorConfig::Describe(Fields& fields) {
    FIELDS(level3Disapear, Count, InitialCount, RespawnCardTimer, ResetButtonTimer, BurstCount, CardAnimationSpeed,
           Turrets, PowerUps, ExtraPowerUps, TutorialItems, PredictableItems, lockedItems);
}

void ConveyorConfig::Validate() const {
    for (const auto* sequence : {&TutorialItems, &PredictableItems}) {
        for (const ItemType kind : *sequence) {
            // A mirror has nothing to repeat at the start, and ConveyorUI::GetItem dereferences
            // the entry it looks up, so a kind without one is refused here. Locked kinds are
            // accepted, since the lock applies to random draws.
            if (kind == ItemType::Mirror || !GetItemByType(kind))
                throw DataError("a level cannot open with the card " + NameOf(kind));
        }
    }
}

}  // namespace redoubt
