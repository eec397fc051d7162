#pragma once

#include <algorithm>
#include <vector>

namespace redoubt {

/// The campaign's alternative order brings the fourth season forward to second place: A, D, B, C, E.
template <class T>
std::vector<T> InPlayOrder(std::vector<T> seasons, bool isAlternative) {
    if (!isAlternative || seasons.size() < 4) return seasons;
    std::rotate(seasons.begin() + 1, seasons.begin() + 3, seasons.begin() + 4);
    return seasons;
}

}  // namespace redoubt
