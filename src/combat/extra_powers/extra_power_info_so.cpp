/*
 * Looks up an extra power's tuning numbers by key and names the fields that are loaded for a power
 * and for the catalogue. Effects read their strengths through `Number` and their times through
 * `Ticks`, which builds on it.
 */
#include "combat/extra_powers/extra_power_info_so.h"

#include <algorithm>

#include "app/utilities/utilities.h"
#include "base/numbers.h"
#include "combat/extra_powers/extra_power_base.h"
#include "combat/markers/extra_power_pointer.h"
#include "combat/markers/turret_pointer.h"
#include "combat/upgrades/upgrades_info.h"
#include "engine/assets/template.h"
#include "store/catalogue/price_type.h"

namespace redoubt {

REGISTER_ASSET(ExtraPowerInfoSO);
REGISTER_ASSET(ExtraPowerInfoListSO);

// The first entry with the key wins. An entry that holds 0 is returned as 0, since `ifAbsent`
// stands in only for a missing key.
float ExtraPowerInfoSO::Number(UpgradeKey key, float ifAbsent) const {
    const auto entry = std::ranges::find(AbilityInfo.Sub, key, &UpgradesInfo::UpgradeKeyValue::key);
    return entry != AbilityInfo.Sub.end() ? entry->Value : ifAbsent;
}

// A missing key counts as zero seconds here, as `Number` is called without a fallback.
int ExtraPowerInfoSO::Ticks(UpgradeKey key) const {
    return Utilities::TruncatedTicks(Number(key));
}

void ExtraPowerInfoSO::Describe(Fields& fields) {
    FIELDS(Type, Title, Desc, Template, SmallSprite, SmallSpriteBg, SmallSpriteBgfull, Price, PriceType, DefaultCount,
           AbilityInfo, IsDisposable);
}

void ExtraPowerInfoListSO::Describe(Fields& fields) {
    FIELDS(ExtraPowers, ExtraPowerPointer, HammerExtraPowerPointer, UpgradeExtraPowerPointer, TurretPointer);
}

}  // namespace redoubt
