#pragma once

#include <vector>

#include "base/geometry.h"
#include "base/ref.h"

namespace redoubt {

class Fields;
class Object;

/// One path of a level, from where enemies enter to a stub beyond the base. Its points lie on the lower left corners of
/// the road's cells. Lengths are measured along it from its first point.
struct WaypointData {
    /// What attacks, tunnels and bridges call it; also its place in the layout's list.
    int Index = 0;
    int ID = 0;
    std::vector<Vec2> Points;
    bool isAirWay = false;

    Vec2 GetPoint(int index) const { return Points.at(index); }
    /// (0, 0) from the path's end on; a negative length goes back along the first segment.
    Vec2 GetPointAtLenght(float length) const;
    /// The point that starts the segment there; the last point from the path's end on.
    int GetPointIndexAtLenght(float length) const;
    /// The length up to the place nearest to the target.
    float GetPointLenght(Vec2 target) const;
    Vec2 MovePointToClosestLine(Vec2 point) const;

    static Vec2 GetClosestPointOnSegment(Vec2 start, Vec2 end, Vec2 point);
    static bool IsPointOnLineSegment(Vec2 start, Vec2 end, Vec2 point);

    void Describe(Fields& fields);
};

struct Waypoints {
    std::vector<WaypointData> WaypointsDatas;

    /// These two belong to the board (`level/board/waypoint.cpp`).
    static Ref<Object> SetupParent();
    /// Makes a `Waypoint` of each path, in order.
    void Setup(Ref<Object> parent) const;

    void Describe(Fields& fields);
};

}  // namespace redoubt
