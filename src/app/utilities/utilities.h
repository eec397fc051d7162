#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/geometry.h"
#include "base/numbers.h"

/// The constants and pure functions that the simulation shares. Those for rewards are in reward_lists.h.
namespace redoubt::Utilities {

/// The simulation's ticks in a second, and the length of one tick.
constexpr int secToFrame = 63;
constexpr float frameToSec = 1.0f / secToFrame;

// Times and rates change between seconds and ticks by these alone. Each place keeps the rule it has always had, for
// the two sides of a duel must count alike: half a second is 31.5, 32 or 31 ticks by them.

/// Unrounded, for a counter kept in a float.
constexpr float ExactTicks(float seconds) {
    return seconds * secToFrame;
}
/// Whole seconds, for a constant.
constexpr int ExactTicks(int seconds) {
    return seconds * secToFrame;
}
/// To the nearest tick; halves go to the even one.
inline int RoundedTicks(float seconds) {
    return RoundToInt(ExactTicks(seconds));
}
/// Towards zero.
inline int TruncatedTicks(float seconds) {
    return TruncateToInt(ExactTicks(seconds));
}

/// Unrounded.
constexpr float SecondsOf(float ticks) {
    return ticks / secToFrame;
}
/// The whole seconds that a count of ticks fills, as a countdown shows them.
constexpr int WholeSecondsOf(int ticks) {
    return ticks / secToFrame;
}

/// A speed or another amount per second, as the amount in one tick, by the length of a tick. That can differ in the
/// last bit from `PerTickDivided`, and movement has always used this one.
template <class Amount>
constexpr Amount PerTick(Amount perSecond) {
    return perSecond * frameToSec;
}
/// The same by dividing by the rate, as burning damage is shared out.
constexpr float PerTickDivided(float perSecond) {
    return perSecond / secToFrame;
}
/// An amount in one tick, as the amount per second.
constexpr float PerSecond(float perTick) {
    return perTick * secToFrame;
}

// Ids of status effects.
constexpr char STUN_ID[] = "0";
constexpr char FLAME_ID[] = "1";
constexpr char TAR_ID[] = "2";

inline float LengthSquared(Vec2 vector) {
    return glm::dot(vector, vector);
}

/// The same place, give or take rounding noise.
bool isEqual(Vec2 a, Vec2 b);
/// Snaps to the board's grid of half cells; ties go away from zero.
Vec2 Round(Vec2 position);
/// Ties go to the even digit.
Vec2 Round(Vec2 vector, int decimalPlaces);

/// Whether the point lies in a sector, edges included. `arcAngle` is the whole opening. A point on the origin, like any
/// point when there is no direction, counts as lying at a right angle.
bool PointInArc(Vec2 point, Vec2 arcOrigin, float arcAngle, Vec2 arcDir, float radiusSquared);
/// One such sector, for many points: what depends only on the sector is worked out once.
class Arc {
public:
    Arc(Vec2 origin, float angle, Vec2 dir);
    /// As `PointInArc` answers.
    bool Holds(Vec2 point, float radiusSquared) const;

private:
    Vec2 _origin;
    float _leastCosine;
    Vec2 _unitDir;
};
/// The same by plain radius, except that such a point is always inside.
bool PointInArcWithDistance(Vec2 point, Vec2 arcOrigin, float arcAngle, Vec2 arcDir, float arcDistance);
/// Whether a segment touches a circle. One without length touches nothing.
bool CircleInSegment(Vec2 pointA, Vec2 pointB, Vec2 center, float rad);

int MilliToMinute(int64_t milli);
/// 1, 1, 2, 3, 5... from index 0.
int fib(int index);
/// Of the first `index` numbers.
int fibSum(int index);

/// A leaderboard value holds a score and, in its last six digits, the seconds played.
constexpr int scoreMult = 1'000'000;
int64_t leaderboardScoreCalculation(int score, int seconds);
/// Both give nothing for a text that is not an integer.
std::optional<int> leaderboardScoreToScore(std::string_view text);
std::optional<int> leaderboardScoreToSeconds(std::string_view text);

}  // namespace redoubt::Utilities
