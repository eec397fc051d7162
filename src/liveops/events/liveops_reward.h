#pragma once

#include <string>

#include "base/fields.h"
#include "records/inflatable_int.h"

namespace redoubt {

NAMED_ENUM(LiveopsRewardType, cash, eventCash, token, ExtraPowerup);

/// An entry of a weighted reward table, as the balloons and the advertisement chest have.
struct LiveopsReward {
    LiveopsRewardType type = LiveopsRewardType::cash;
    InflatableInt Amount;
    /// Of the extra power.
    std::string name;

    void Describe(Fields& fields) { FIELDS(type, Amount, name); }
};

}  // namespace redoubt
