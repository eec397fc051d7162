#pragma once

#include "base/named_enum.h"

namespace redoubt {

/// What a currency pack of the store holds.
NAMED_ENUM(IAPCurrencyItemType, Cash, Token, EventCash, AdvReward, EndlessCash);

}  // namespace redoubt
