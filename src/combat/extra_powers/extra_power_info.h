#pragma once

#include "base/fields.h"

namespace redoubt {

/// The player's stock of one extra power.
struct ExtraPowerInfo {
    int Count = 0;

    void Describe(Fields& fields) { FIELDS(Count); }
};

}  // namespace redoubt
