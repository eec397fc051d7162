#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "base/fields.h"

namespace redoubt {

NAMED_ENUM(OfferPackType, Starter, Converter1, Converter2, Small1, Small2, Medium1, Medium2, Large1, Large2, Return,
           Final1, Final2, Final3, Final4, Final5, Final6, Starter1, Starter2);

/// Where an offer may be made.
enum class OfferPackScreen { SeasonScreen, HangarScreen, HangarTutorial };

/// Packs to offer, each with the hours it runs, in the order of the pop-up's slots.
using OfferPackChoice = std::vector<std::pair<OfferPackType, int>>;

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
