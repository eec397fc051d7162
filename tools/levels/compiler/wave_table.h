#pragma once

#include <string>

#include "base/json.h"
#include "base/ordered_map.h"
#include "records/wave.h"

namespace redoubt::levels {

/// What an attack needs to know of the path that it names.
struct PathUse {
    int index = 0;
    PersonnelCarrierAttackData carrier;
};

/// One row of a wave table, such as "6 SimpleSoldier every 1.5, 2 Jeep on B after 8 then 1 Truck". A row can also be a
/// map, with that text as its `attacks` and the belt's odds as its `belt`.
Wave ReadWave(const Json& row, const OrderedMap<std::string, PathUse>& paths);

}  // namespace redoubt::levels
