/*
 * Finds endless turrets by name and prices their upgrades. Both prices are derived from the
 * experience that a level needs, and the index that getTurretIndex yields selects the entry in
 * every list.
 */
#include "modes/endless/endless_turrets_so.h"

#include "base/numbers.h"
#include "combat/turrets/turret_so.h"
#include "meta/hangar/hangar_config_so.h"

namespace redoubt {

REGISTER_ASSET(EndlessTurretsSO);

Asset<TurretSO> EndlessTurretsSO::getTurret(std::string_view turretName) const {
    const int index = getTurretIndex(turretName);
    return index < 0 ? nullptr : TurretSos[index]->TurretSO();
}

int EndlessTurretsSO::getTurretIndex(std::string_view turretName) const {
    const auto found = std::ranges::find(TurretSos, turretName, [](const auto& item) { return item->Name(); });
    return found != TurretSos.end() ? static_cast<int>(found - TurretSos.begin()) : -1;
}

// It grows geometrically: with a base of 500 and a factor of 1.5, level 0 needs 500 and level 2
// needs 1125.
int EndlessTurretsSO::NeededXp(int index, int level) const {
    return RoundToInt(std::pow(multXp.at(index), static_cast<float>(level)) * static_cast<float>(baseXp.at(index)));
}

int EndlessTurretsSO::CashPrice(int index, int level) const {
    // The integer division drops any part of 600: a need of 1125 counts as 1, which at a cash
    // factor of 300 costs 150. Below 600 the result is 0, and the floor of 100 applies.
    const int wholeSixHundreds = NeededXp(index, level) / 600;
    const double hundredths = 50.0 * wholeSixHundreds * cashFor100Xp.at(index);
    return std::max(100, TruncateToInt(hundredths / 100));
}

int EndlessTurretsSO::TokenPrice(int index, int level, int gathered) const {
    const float missing = static_cast<float>(NeededXp(index, level)) - static_cast<float>(gathered);
    const int price = RoundToInt(cashToTokenMult * (missing / 100 * static_cast<float>(cashFor100Xp.at(index))));
    // A price that rounds to 0 becomes 1, and 2500 is the ceiling. Negative prices pass through
    // unchanged.
    return price == 0 ? 1 : std::min(price, 2500);
}

void EndlessTurretsSO::Describe(Fields& fields) {
    FIELDS(TurretSos, multXp, baseXp, cashFor100Xp, cashToTokenMult);
}

// The lists are read by the index of a turret, so a length that differs is refused here rather
// than met at a lookup.
void EndlessTurretsSO::Validate() const {
    for (const size_t size : {multXp.size(), baseXp.size(), cashFor100Xp.size()}) {
        if (size != TurretSos.size()) throw DataError("each list needs one entry for each turret");
    }
}

}  // namespace redoubt
