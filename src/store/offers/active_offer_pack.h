#pragma once

#include <cstdint>

#include "base/fields.h"

namespace redoubt {

NAMED_ENUM(OfferPackType, Starter, Converter1, Converter2, Small1, Small2, Medium1, Medium2, Large1, Large2, Return,
           Final1, Final2, Final3, Final4, Final5, Final6, Starter1, Starter2);

/// A personal offer that was made to the player. It stays in the record after its end, for the cooldown.
struct ActiveOfferPack {
    OfferPackType Type = OfferPackType::Starter;
    /// In up-time ticks.
    int64_t StartDate = 0;
    /// In hours.
    int Duration = 0;

    void Describe(Fields& fields) { FIELDS(Type, StartDate, Duration); }
};

}  // namespace redoubt
