/*
 * Each draw adds a fixed step to the 64-bit state and scrambles the sum. Whatever else is asked
 * for is derived from such draws, so the number and order of calls decide what follows.
 */
#include "engine/scene/random.h"

namespace redoubt {

Random::Random(uint64_t seed) : _state(seed) {}

Random& Random::Game() {
    static Random stream;
    return stream;
}

Random& Random::Looks() {
    static Random stream(~uint64_t{0});
    return stream;
}

void Random::Seed(uint64_t seed) {
    Game() = Random(seed);
    Looks() = Random(~seed);
}

// SplitMix64: neighbouring seeds give unrelated streams.
uint32_t Random::Next() {
    uint64_t mixed = _state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    return static_cast<uint32_t>((mixed ^ mixed >> 31) >> 32);
}

int Random::Range(int bottom, int top) {
    if (top <= bottom) return bottom;
    const auto count = static_cast<uint64_t>(int64_t{top} - bottom);
    // With a count of 6, a draw of 0x80000000, half of its span, gives `bottom` + 3.
    return static_cast<int>(bottom + static_cast<int64_t>(Next() * count >> 32));
}

float Random::Value() {
    return static_cast<float>(Next() >> 8) * 0x1p-24f;
}

Vec2 Random::InUnitCircle() {
    // Without the root the points would crowd around the centre.
    const float distance = std::sqrt(Value());
    return Direction(Range(0.0f, 360.0f)) * distance;
}

}  // namespace redoubt
