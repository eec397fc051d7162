/*
 * Converts between lengths along a path and places on it. One walk over the points goes from a
 * length to a place, another from a target to its nearest place, and the length and distance
 * methods each return one field of the result. Nothing is kept between calls, so every call walks
 * the points again.
 */
#include "records/waypoint_data.h"

#include <algorithm>
#include <limits>

#include "base/fields.h"
#include "base/log.h"
#include "base/numbers.h"

namespace redoubt {
namespace {

struct PlaceOnPath {
    Vec2 point{};
    /// From the path's start.
    float length = 0;
    /// The point that starts its segment.
    int segment = 0;
};

PlaceOnPath PlaceAt(const std::vector<Vec2>& points, float length) {
    float walked = 0;
    for (int start = 0; start + 1 < SizeOf(points); ++start) {
        const Vec2 step = points[start + 1] - points[start];
        const float stepLength = glm::length(step);
        // Skipping segments of zero length avoids a division by zero. For (0,0), (2,0), (2,2) and
        // length 3, the first segment ends at 2, so the second gives (2,0) + 1/2 * (0,2) = (2,1).
        if (stepLength > 0 && walked + stepLength > length) {
            return {points[start] + (length - walked) / stepLength * step, length, start};
        }
        walked += stepLength;
    }
    // The length is cut to the path's total here. Without points the segment is -1.
    return {Vec2(0), walked, SizeOf(points) - 1};
}

PlaceOnPath PlaceNearest(const std::vector<Vec2>& points, Vec2 target) {
    // With fewer than two points the loop never runs, and the target itself comes back at length
    // 0.
    PlaceOnPath nearest{target};
    float nearestDistance = std::numeric_limits<float>::max();
    float walked = 0;
    for (int start = 0; start + 1 < SizeOf(points); ++start) {
        const Vec2 point = WaypointData::GetClosestPointOnSegment(points[start], points[start + 1], target);
        // The strict comparison keeps the earliest segment when several are equally near.
        if (const float distance = glm::distance(point, target); distance < nearestDistance) {
            nearestDistance = distance;
            nearest = {point, walked + glm::distance(points[start], point), start};
        }
        walked += glm::distance(points[start], points[start + 1]);
    }
    return nearest;
}

}  // namespace

Vec2 WaypointData::GetPointAtLenght(float length) const {
    return PlaceAt(Points, length).point;
}

int WaypointData::GetPointIndexAtLenght(float length) const {
    return PlaceAt(Points, length).segment;
}

float WaypointData::GetPointLenght(Vec2 target) const {
    if (Points.size() < 2) Log::Error("Path must contain at least two points.");
    return PlaceNearest(Points, target).length;
}

Vec2 WaypointData::MovePointToClosestLine(Vec2 point) const {
    return PlaceNearest(Points, point).point;
}

Vec2 WaypointData::GetClosestPointOnSegment(Vec2 start, Vec2 end, Vec2 point) {
    const Vec2 step = end - start;
    const float squaredLength = glm::dot(step, step);
    if (squaredLength == 0) return start;
    // The clamp keeps the result between the ends: for (0,0) to (4,0) and the point (6,3), 24 / 16
    // = 1.5 becomes 1, which gives (4,0).
    return start + std::clamp(glm::dot(point - start, step) / squaredLength, 0.f, 1.f) * step;
}

bool WaypointData::IsPointOnLineSegment(Vec2 start, Vec2 end, Vec2 point) {
    const Vec2 step = end - start;
    const Vec2 toPoint = point - start;
    const float along = glm::dot(step, toPoint);
    // The cross product must be exactly zero, with no tolerance; both ends count as on the
    // segment.
    return step.x * toPoint.y == step.y * toPoint.x && along >= 0 && along <= glm::dot(step, step);
}

void WaypointData::Describe(Fields& fields) {
    FIELDS(Index, ID, Points, isAirWay);
}

void Waypoints::Describe(Fields& fields) {
    FIELDS(WaypointsDatas);
}

}  // namespace redoubt
