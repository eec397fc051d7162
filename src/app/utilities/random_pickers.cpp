/*
 * Draws lots in several ways from the game's shared random generator. DrawByWeight does the
 * weighted choice and WeightedRandom builds on it; PoolRandom instead keeps a bag of indices that
 * shrinks with each draw and is refilled from its weights. The classes need their init before the
 * first draw.
 */
#include "app/utilities/random_pickers.h"

#include <numeric>

#include "engine/scene/random.h"

namespace redoubt {

int DrawByWeight(std::span<const int> weights, int fallback) {
    const int sum = std::reduce(weights.begin(), weights.end());
    if (sum <= 0) return fallback;

    // The upper end is excluded. With weights 2, 0 and 3 the lot is 0 to 4: 0 and 1 fall to
    // position 0, 2 to 4 to position 2, and the weight of 0 is never picked.
    int lot = Random::Game().Range(0, sum);
    for (int position = 0; position < SizeOf(weights); ++position) {
        lot -= weights[position];
        if (lot < 0) return position;
    }
    return fallback;
}

void SelectRandom::init(int low, int high) {
    // A `high` below `low` leaves the list empty instead of asking for a negative size.
    _list.resize(std::max(high - low + 1, 0));
    std::iota(_list.begin(), _list.end(), low);
}

void SelectRandom::exclude(int ex) {
    std::erase(_list, ex);
}

int SelectRandom::getRandom() const {
    return Random::Game().Pick(_list);
}

void PoolRandom::init(std::vector<int> weights, float thresholdPercent) {
    _weights = std::move(weights);
    _thresholdPercent = thresholdPercent;
    Refill();
}

int PoolRandom::getRandom() {
    // Checked before the draw: with 4 weights and a threshold of 0.5 the bag is refilled once 2
    // entries or fewer are left. Testing for an empty bag first also avoids 0 / 0 when there are
    // no weights.
    if (_bag.empty() || static_cast<float>(_bag.size()) / static_cast<float>(_weights.size()) <= _thresholdPercent) {
        Refill();
    }
    const int position = Random::Game().Range(0, SizeOf(_bag));
    const int index = _bag.at(position);
    _bag.erase(_bag.begin() + position);
    return index;
}

void PoolRandom::addToProbability(int index, int amount) {
    // The extra entries also count towards the bag's size, so they put off the next refill. A
    // negative amount would turn into a huge unsigned count.
    if (amount > 0) _bag.insert(_bag.end(), amount, index);
}

void PoolRandom::Refill() {
    _bag.clear();
    for (int index = 0; index < SizeOf(_weights); ++index) _bag.insert(_bag.end(), std::max(_weights[index], 0), index);
}

void WeightedRandom::init(std::vector<int> values, std::vector<int> weights) {
    _values = std::move(values);
    _weights = std::move(weights);
}

int WeightedRandom::getRandom() const {
    // Weights and values are matched by position; at() throws if the drawn position has no value.
    return _values.at(DrawByWeight(_weights, 0));
}

float WeightedFloatRandom::get(float min, float max, float target, float strength) {
    if (min == max) return min;
    const float even = Random::Game().Value();
    // A strength of 1 leaves the pull evenly spread, and a larger one moves it towards 1, which is
    // the target itself.
    const float pull = Clamp01(1 - std::pow(1 - Random::Game().Value(), strength));
    // From 10 to 20 with target 0.5, an even draw of 0.9 and a pull of 0.5 give 0.9 - 0.4 * 0.5 =
    // 0.7, hence 17.
    return min + (max - min) * (even + (target - even) * pull);
}

}  // namespace redoubt
