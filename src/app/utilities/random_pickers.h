#pragma once

#include <span>
#include <vector>

// Ways to draw lots, for the map and wave generators. All draw from `Random::Game()`, and throw when there is nothing
// to draw from.
namespace redoubt {

/// A position among the weights, each as likely as its weight; `fallback` if they add up to nothing.
int DrawByWeight(std::span<const int> weights, int fallback);

/// An even pick from a range of integers, less some.
class SelectRandom {
public:
    /// Both ends are included.
    void init(int low, int high);
    void exclude(int ex);
    /// The pick stays a candidate.
    int getRandom() const;

private:
    std::vector<int> _list;
};

/// A bag that holds each index as many times as its weight and is drawn empty, so that luck evens out.
class PoolRandom {
public:
    /// The bag is filled afresh once it is down to `thresholdPercent` entries *per weight*: 0 empties it completely.
    void init(std::vector<int> weights, float thresholdPercent);
    int getRandom();
    /// More entries of that index, until the bag is next filled.
    void addToProbability(int index, int amount);

private:
    void Refill();

    std::vector<int> _bag;
    std::vector<int> _weights;
    float _thresholdPercent = 0;
};

/// A pick among values, each as likely as its weight. With no weight at all it is the first.
class WeightedRandom {
public:
    void init(std::vector<int> values, std::vector<int> weights);
    int getRandom() const;

private:
    std::vector<int> _values;
    std::vector<int> _weights;
};

namespace WeightedFloatRandom {

/// A number between `min` and `max` that is pulled towards `target`, a fraction of that range. A `strength` of 0 does
/// not pull at all.
float get(float min, float max, float target, float strength);

}  // namespace WeightedFloatRandom
}  // namespace redoubt
