#pragma once

#include "base/fields.h"

namespace redoubt {

/// The sizes from which the train race's map is laid out.
struct StationsUIData {
    Vec2 SizeLimit{};
    Vec2 StationSize{};
    Vec2 FinalStationSize{};
    Vec2 UserInfoSize{};

    void Describe(Fields& fields) { FIELDS(SizeLimit, StationSize, FinalStationSize, UserInfoSize); }
};

}  // namespace redoubt
