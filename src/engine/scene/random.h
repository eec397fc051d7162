#pragma once

#include <cstdint>
#include <utility>

#include "base/geometry.h"
#include "base/numbers.h"

namespace redoubt {

/// A stream of random numbers that is the same on every machine for the same seed.
class Random {
public:
    explicit Random(uint64_t seed = 0);

    /// The stream for whatever can change the outcome of the game.
    static Random& Game();
    /// The stream for what is only seen or heard, so that looks never change a match.
    static Random& Looks();
    /// Restarts both.
    static void Seed(uint64_t seed);

    /// From `bottom` up to but excluding `top`; an empty range gives `bottom`.
    int Range(int bottom, int top);
    float Range(float bottom, float top) { return bottom + (top - bottom) * Value(); }
    /// From 0 up to but excluding 1.
    float Value();
    Vec2 InUnitCircle();

    /// Throws if the list is empty.
    decltype(auto) Pick(auto& list) { return list.at(Range(0, SizeOf(list))); }

    void Shuffle(auto& list) {
        for (int last = SizeOf(list) - 1; last > 0; --last) std::swap(list[last], list[Range(0, last + 1)]);
    }

private:
    uint32_t Next();

    uint64_t _state;
};

}  // namespace redoubt
