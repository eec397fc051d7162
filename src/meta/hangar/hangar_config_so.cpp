/*
 * Lists what a hangar sells as one flat row of steps, and checks the items when the asset is
 * validated. Steps() relies on each item having a Config, which Validate() makes sure of.
 */
#include "meta/hangar/hangar_config_so.h"

#include <set>

namespace redoubt {

REGISTER_ASSET(HangarConfigSO);

void EachHangarItem::Describe(Fields& fields) {
    FIELDS(Config, UpgradeDefault);
}

std::vector<HangarStep> HangarConfigSO::Steps() const {
    std::vector<HangarStep> steps;
    const auto add = [&](const std::vector<EachHangarItem>& items, HangarItemType type) {
        for (const EachHangarItem& item : items) {
            // The steps are moved out of a temporary list, but their info still points into the
            // item's asset, so they must not outlive it.
            std::ranges::move(HangarStep::AllOf(*item.Config, type), std::back_inserter(steps));
        }
    };
    add(Turrets, HangarItemType::Turret);
    add(PowerUps, HangarItemType::PowerUp);
    return steps;
}

void HangarConfigSO::Describe(Fields& fields) {
    FIELDS(Turrets, PowerUps);
}

void HangarConfigSO::Validate() const {
    for (const auto* items : {&Turrets, &PowerUps}) {
        // The set is new for each list, so a turret and a power-up may share a name, but two
        // turrets may not: the name is the key under which the record keeps what is owned.
        std::set<std::string> names;
        for (const EachHangarItem& item : *items) {
            if (!item.Config) throw DataError("an item has no Config");
            if (!names.insert(item.Config->Name()).second) throw DataError(item.Config->Name() + " is listed twice");
        }
    }
}

}  // namespace redoubt
