#pragma once

#include <vector>

#include "base/fields.h"

namespace redoubt {

/// A value that varies with another, drawn through keys with cubic Hermite pieces. Before its first key and after its
/// last it stays level; without keys it is 0.
///
/// In data it is one number, or a list of keys: `[time, value]` runs straight to its neighbours, and
/// `[time, value, slope]` and `[time, value, slopeIn, slopeOut]` bend. A hop is `[[0, 0], [0.5, 1, 0], [1, 0]]`.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;

        bool operator==(const Key&) const = default;
    };

    /// In the order of their times.
    std::vector<Key> keys;

    static Curve Constant(float value) { return {{{0, value}}}; }
    /// Straight from `from` at 0 to `to` at 1.
    static Curve Linear(float from, float to) { return {{{0, from, 0, to - from}, {1, to, to - from, 0}}}; }

    float Evaluate(float time) const;
    bool operator==(const Curve&) const = default;
};

DECLARE_CODEC(Curve);

}  // namespace redoubt
