#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

namespace redoubt {

/// A path that enemies follow. The simulation knows a path by its place in `Waypoints`; attacks, spans and road cells
/// know it by its `index`. Points lie on the lower left corners of cells, so what walks them is drawn half a cell up
/// and to the right. Lengths and results are in the board's space.
class Waypoint : public Component {
public:
    /// The live paths, in the order of the layout.
    static inline std::vector<Ref<Waypoint>> Waypoints;

    /// It stays out of `Waypoints`: the train's track, for one.
    bool IgnoreWaypoint = false;
    uint8_t index = 0;
    int id = 0;
    bool IsAirWay = false;
    /// In its object's space.
    std::vector<Vec2> Points;

    Vec2 GetPoint(int point) const;
    float GetCurrentLength() const;
    float GetLengthToPoint(int point) const;
    /// (0, 0) from the path's end on; a negative length goes back along the first segment.
    Vec2 GetPointAtLenght(float length) const;
    /// Measured once.
    float getLength();

    /// The place in `Waypoints` of the path with this index; -1 if there is none.
    static int GetWayPointIndex(int pathIndex);
    static int GetPathIndex(int place) { return Waypoints.at(place)->index; }
    static Ref<Waypoint> GetWayPoint(int pathIndex);
    /// The places of the paths that touch the circle.
    static std::vector<int> isCircleTouchingWaypoints(Vec2 center, float radius);

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void CalculateWayPointPathCell();

    float _length = 0;
};

}  // namespace redoubt
