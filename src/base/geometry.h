#pragma once

#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// Plane geometry. On the board and on the screen alike y points up, and angles are degrees, anticlockwise from +x.
namespace redoubt {

/// Unlike most of our types, glm's are not zeroed by default: write `Vec2 offset{};`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

/// The unit vector at an angle.
inline Vec2 Direction(float degrees) {
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

inline float AngleOf(Vec2 direction) {
    return std::atan2(direction.y, direction.x) / kRadiansPerDegree;
}

struct Rect {
    Vec2 min{};
    Vec2 max{};

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

/// Scaling, turning and moving in one: where a space's axes and origin lie in another space.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{};

    Vec2 Vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 Point(Vec2 p) const { return origin + Vector(p); }

    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const {
        return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
    }

    /// A space scaled to nothing has no inverse; its scale is then disregarded.
    Affine Inverse() const {
        const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        Affine inverse;
        if (determinant != 0) {
            inverse.xAxis = Vec2(yAxis.y, -xAxis.y) / determinant;
            inverse.yAxis = Vec2(-yAxis.x, xAxis.x) / determinant;
        }
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }
};

}  // namespace redoubt
