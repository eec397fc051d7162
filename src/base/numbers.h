#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <limits>

// Conversions that are defined for every input: what is out of range saturates, and NaN gives 0.
namespace redoubt {

/// Towards zero.
template <std::floating_point F>
int TruncateToInt(F value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

/// Halves go to the even neighbour, as everywhere in the simulation.
template <std::floating_point F>
int RoundToInt(F value) {
    return TruncateToInt(std::nearbyint(value));
}

template <std::floating_point F>
int FloorToInt(F value) {
    return TruncateToInt(std::floor(value));
}

template <std::floating_point F>
int CeilToInt(F value) {
    return TruncateToInt(std::ceil(value));
}

inline int ClampToInt(int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<int64_t>(value, Limits::min(), Limits::max()));
}

/// `total += by` for a count that a save holds, which may lie anywhere in the range of `int` when the save was edited:
/// a sum that would leave it stops at its end rather than wrap round from a fortune to a debt.
inline void AddTo(int& total, int by) {
    total = ClampToInt(int64_t{total} + by);
}

inline float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0;
}

/// A container's size as the `int` that the game counts in.
int SizeOf(const auto& container) {
    return static_cast<int>(std::size(container));
}

bool IsIndexOf(const auto& container, int index) {
    return index >= 0 && index < SizeOf(container);
}

}  // namespace redoubt
