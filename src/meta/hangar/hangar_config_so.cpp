#include "meta/hangar/hangar_config_so.h"

#include <set>

namespace redoubt {

REGISTER_ASSET(HangarItemSO);
REGISTER_ASSET(HangarConfigSO);

void EachHangarItem::Describe(Fields& fields) {
    FIELDS(Config, UpgradeDefault);
}

void HangarConfigSO::Describe(Fields& fields) {
    FIELDS(Turrets, PowerUps);
}

void HangarConfigSO::Validate() const {
    for (const auto* items : {&Turrets, &PowerUps}) {
        std::set<std::string> names;
        for (const EachHangarItem& item : *items) {
            if (!item.Config) throw DataError("an item has no Config");
            if (!names.insert(item.Config->Name()).second) throw DataError(item.Config->Name() + " is listed twice");
        }
    }
}

}  // namespace redoubt
