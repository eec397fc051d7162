#pragma once

#include "base/named_enum.h"

namespace redoubt {

/// The currency that something is paid in.
NAMED_ENUM(PriceType, Money, Token);

}  // namespace redoubt
