/*
 * Stateless helpers for geometry, rounding, number series and leaderboard values. The two sector
 * tests first reject by squared distance and then compare directions: `Arc` by cosines against a
 * limit worked out once, `PointInArcWithDistance` by the angle itself. A leaderboard value is
 * packed by one function and unpacked by the two after it, which must share its multiplier.
 */
#include "app/utilities/utilities.h"

#include <algorithm>
#include <utility>

#include "base/format.h"

namespace redoubt::Utilities {
namespace {

constexpr float kNegligibleLength = 1e-5f;
constexpr float kNegligibleLengthSquared = 9.99999944e-11f;
constexpr float kNegligibleLengthProduct = 1e-15f;
constexpr float kDegreesPerRadian = 57.29578f;
constexpr int64_t kMillisecondsPerMinute = 60'000;

Vec2 UnitOrZero(Vec2 vector) {
    // Dividing by a length near zero would give huge or NaN parts, so such a vector becomes zero.
    const float length = glm::length(vector);
    return length > kNegligibleLength ? vector / length : Vec2{};
}

}  // namespace

bool isEqual(Vec2 a, Vec2 b) {
    return LengthSquared(a - b) < kNegligibleLengthSquared;
}

Vec2 Round(Vec2 position) {
    // Doubling makes half cells whole: 1.3 becomes 2.6, then 3, then 1.5.
    return Vec2(std::round(position.x * 2), std::round(position.y * 2)) * 0.5f;
}

Vec2 Round(Vec2 vector, int decimalPlaces) {
    float scale = 1;
    for (int place = 0; place < decimalPlaces; ++place) scale *= 10;
    // Ties follow the current rounding mode, to even by default: 0.125 at two places goes by 12.5
    // and 12 to 0.12.
    return Vec2(std::nearbyint(vector.x * scale), std::nearbyint(vector.y * scale)) / scale;
}

bool PointInArc(Vec2 point, Vec2 arcOrigin, float arcAngle, Vec2 arcDir, float radiusSquared) {
    return Arc(arcOrigin, arcAngle, arcDir).Holds(point, radiusSquared);
}

Arc::Arc(Vec2 origin, float angle, Vec2 dir)
    : _origin(origin), _leastCosine(std::cos(angle * 0.5f * kRadiansPerDegree)), _unitDir(UnitOrZero(dir)) {}

bool Arc::Holds(Vec2 point, float radiusSquared) const {
    const Vec2 offset = point - _origin;
    if (LengthSquared(offset) > radiusSquared) return false;
    // The cosine falls as the angle grows, so inside means at least the limit. A zero vector gives
    // 0, which passes only for openings of about 180 degrees or more.
    return _leastCosine <= glm::dot(UnitOrZero(offset), _unitDir);
}

bool PointInArcWithDistance(Vec2 point, Vec2 arcOrigin, float arcAngle, Vec2 arcDir, float arcDistance) {
    const Vec2 offset = point - arcOrigin;
    if (LengthSquared(offset) > arcDistance * arcDistance) return false;

    const float lengths = std::sqrt(LengthSquared(offset) * LengthSquared(arcDir));
    // Cosine 1 is angle 0, which puts a point on the origin, or a missing direction, inside.
    const float cosine = lengths < kNegligibleLengthProduct ? 1 : glm::dot(offset, arcDir) / lengths;
    // Rounding can push the cosine just past 1, where acos would return NaN.
    return std::acos(std::clamp(cosine, -1.0f, 1.0f)) * kDegreesPerRadian <= arcAngle * 0.5f;
}

bool CircleInSegment(Vec2 pointA, Vec2 pointB, Vec2 center, float rad) {
    const Vec2 segment = pointB - pointA;
    if (LengthSquared(segment) == 0) return false;

    const float along = glm::dot(segment, center - pointA) / LengthSquared(segment);
    // `along` is the share of the segment at which the centre projects; outside 0 to 1 the nearest
    // point is an end.
    const Vec2 closest = along > 1 ? pointB : pointA + std::max(along, 0.0f) * segment;
    return LengthSquared(center - closest) <= rad * rad;
}

int MilliToMinute(int64_t milli) {
    return static_cast<int>(milli / kMillisecondsPerMinute);
}

int fib(int index) {
    // Unsigned, so that a large index wraps round instead of overflowing a signed int.
    unsigned previous = 0;
    unsigned current = 1;
    for (int step = 0; step < index; ++step) previous = std::exchange(current, current + previous);
    return static_cast<int>(current);
}

int fibSum(int index) {
    // The sum is one less than the number two places after the last one added: for 4, 1+1+2+3 = 7
    // = fib(5) - 1.
    return index > 0 ? fib(index + 1) - 1 : 0;
}

int64_t leaderboardScoreCalculation(int score, int seconds) {
    // Widened before multiplying, as an int would overflow from score 2148 on. Score 12 with 345
    // seconds gives 12000345. Seconds must stay within 0 to 999999, or they spill into the score.
    return int64_t{score} * scoreMult + seconds;
}

std::optional<int> leaderboardScoreToScore(std::string_view text) {
    const std::optional<int64_t> value = ParseInt64(text);
    return value ? std::optional(static_cast<int>(*value / scoreMult)) : std::nullopt;
}

std::optional<int> leaderboardScoreToSeconds(std::string_view text) {
    const std::optional<int64_t> value = ParseInt64(text);
    return value ? std::optional(static_cast<int>(*value % scoreMult)) : std::nullopt;
}

}  // namespace redoubt::Utilities
