#pragma once

#include "base/named_enum.h"

namespace redoubt {

/// Where an enemy moves. For a weapon it is a mask of what it can hit.
NAMED_ENUM(EnemyCategory, None, Simple, Aircraft, Both);

constexpr bool Overlaps(EnemyCategory a, EnemyCategory b) {
    return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

}  // namespace redoubt
