/*
 * Reads a curve from a number or a list of keys, and evaluates it. Reading stores two slopes with
 * each key, so Evaluate needs only the two keys around a time. Times must rise strictly, or Slope
 * and Evaluate would divide by zero.
 */
#include "engine/animation/curve.h"

#include <algorithm>

namespace redoubt {
namespace {

using Numbers = std::vector<float>;

float Slope(const Numbers& from, const Numbers& to) {
    return (to[1] - from[1]) / (to[0] - from[0]);
}

void CheckKeys(const std::vector<Numbers>& keys) {
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].size() < 2 || keys[i].size() > 4) throw DataError("a key is a time, a value and up to two slopes");
        if (i > 0 && keys[i][0] <= keys[i - 1][0]) throw DataError("the times of the keys must rise");
    }
}

}  // namespace

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key& from = next[-1];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    // Written as a straight line and a bend, so that a level piece gives exactly its value.
    const float rise = next->value - from.value;
    // Each bracket is how far a tangent departs from the straight line over the span. From 0 at
    // time 0 with slope 2 to 1 at time 0.5 with slope 0, the time 0.25 gives a bend of 0.5 and the
    // value 0.625.
    const float bend = (1 - t) * (from.outTangent * span - rise) - t * (next->inTangent * span - rise);
    return from.value + t * rise + t * (1 - t) * bend;
}

void Codec<Curve>::Read(Curve& curve, const Json& json, const Reading& reading) {
    if (json.IsNumber()) {
        curve = Curve::Constant(FromJson<float>(json));
        return;
    }
    const auto keys = FromJson<std::vector<Numbers>>(json, reading);
    CheckKeys(keys);
    curve.keys.clear();
    for (size_t i = 0; i < keys.size(); ++i) {
        const Numbers& key = keys[i];
        if (key.size() > 2) {
            // Of three numbers the last is also the third, so one slope serves both sides.
            curve.keys.push_back({key[0], key[1], key[2], key.back()});
        } else {
            // Without written slopes a key aims straight at each neighbour. The outer sides have
            // none and get 0, which Evaluate does not use.
            const float in = i > 0 ? Slope(keys[i - 1], key) : 0;
            const float out = i + 1 < keys.size() ? Slope(key, keys[i + 1]) : 0;
            curve.keys.push_back({key[0], key[1], in, out});
        }
    }
}

Json Codec<Curve>::Write(const Curve& curve) {
    Json::Array keys;
    for (const Curve::Key& key : curve.keys)
        keys.push_back(ToJson(Numbers{key.time, key.value, key.inTangent, key.outTangent}));
    return keys;
}

}  // namespace redoubt
