#include "engine/animation/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace redoubt {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Expo(float t) {
    return (std::exp2(10 * t) - 1) / 1023;
}
float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float Back(float t) {
    constexpr float kTenthOvershoot = 1.70158f;
    return t * t * ((kTenthOvershoot + 1) * t - kTenthOvershoot);
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return Expo(t) * std::cos((1 - t) * 2 * kPi / kPeriod);
}

/// Three hops, each twice as long as the last, and then the rise to the top of a fourth.
float Bounce(float t) {
    constexpr float kShortestHop = 1.f / 11;
    constexpr float kGravity = 121.f / 16;
    float hop = kShortestHop;
    for (; t > hop; hop *= 2) t -= hop;  // NOLINT(clang-analyzer-security.FloatLoopCounter): a length, not a count
    return kGravity * t * (hop - t);
}

/// The `In` form of each family, in the order of `Ease`. The other two forms are its mirror images.
constexpr std::array kFamilies{Sine, Quad, Cubic, Expo, Circ, Back, Elastic, Bounce};
enum Form { kIn, kOut, kInOut, kFormCount };

}  // namespace

float Eased(Ease ease, float time) {
    if (time >= 1) return 1;
    if (time <= 0 || ease == Ease::Step) return 0;
    if (ease == Ease::Linear) return time;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = kFamilies.at(index / kFormCount);
    switch (index % kFormCount) {
        case kIn: return in(time);
        case kOut: return 1 - in(1 - time);
        default: return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
    }
}

}  // namespace redoubt
