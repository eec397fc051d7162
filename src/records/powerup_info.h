#pragma once

#include "base/fields.h"
#include "records/inflatable_int.h"
#include "records/power_up_id.h"

namespace redoubt {

/// One of a level's two power-up slots.
struct PowerupInfo {
    PowerUpID PowerupID = PowerUpID::None;
    /// The base price of a recharge.
    InflatableInt Token;

    void Describe(Fields& fields) { FIELDS(PowerupID, Token); }
};

}  // namespace redoubt
