#pragma once

#include <algorithm>
#include <vector>

#include "base/data_error.h"

namespace redoubt {

/// The campaign's alternative order brings the fourth season forward to second place: A, D, B, C, E.
template <class T>
std::vector<T> InPlayOrder(std::vector<T> seasons, bool isAlternative) {
    if (!isAlternative) return seasons;
    if (seasons.size() < 4) throw DataError("the alternative order needs four seasons");
    std::rotate(seasons.begin() + 1, seasons.begin() + 3, seasons.begin() + 4);
    return seasons;
}

}  // namespace redoubt
