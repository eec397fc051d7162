/*
 * Keeps the register of live paths and answers geometric questions about them. `Waypoints::Setup`
 * builds one object per path from the layout; creation enters a path in the register and
 * destruction takes it out. On the scene setup event a ground path tells the road cells which of
 * its segments cover them.
 */
#include "level/board/waypoint.h"

#include "app/events/event_manager.h"
#include "app/utilities/utilities.h"
#include "base/numbers.h"
#include "level/board/path_cell.h"
#include "records/waypoint_data.h"

namespace redoubt {

REGISTER_COMPONENT(Waypoint);

void Waypoint::Describe(Fields& fields) {
    FIELDS(IgnoreWaypoint, index, id, IsAirWay, Points);
}

void Waypoint::OnCreated() {
    if (IgnoreWaypoint) return;
    Waypoints.push_back(this);
    // Ignored paths return before this, so they mark no cells either.
    EventManager::Subscribe(EventKeys::ON_GAME_SCENE_SETUP, this, &Waypoint::CalculateWayPointPathCell);
}

void Waypoint::OnDestroyed() {
    // Removing a path moves those behind it one place down, so a place kept from before may then
    // mean another path. For an ignored path this finds nothing.
    std::erase(Waypoints, Ref<Waypoint>(this));
}

Vec2 Waypoint::GetPoint(int point) const {
    return Host().Space().Point(Points.at(point));
}

float Waypoint::GetCurrentLength() const {
    return GetLengthToPoint(SizeOf(Points) - 1);
}

float Waypoint::GetLengthToPoint(int point) const {
    float length = 0;
    // Points (0, 0), (3, 0) and (3, 4) give 3 for point 1 and 3 + 4 = 7 for point 2; point 0 gives
    // 0.
    for (int end = 1; end <= point; ++end) length += glm::distance(GetPoint(end - 1), GetPoint(end));
    return length;
}

Vec2 Waypoint::GetPointAtLenght(float length) const {
    WaypointData onBoard;
    for (int point = 0; point < SizeOf(Points); ++point) onBoard.Points.push_back(GetPoint(point));
    return onBoard.GetPointAtLenght(length);
}

float Waypoint::getLength() {
    // 0 stands for not yet measured, so points changed after the first call do not alter the
    // answer.
    if (_length == 0) _length = GetCurrentLength();
    return _length;
}

int Waypoint::GetWayPointIndex(int pathIndex) {
    for (int place = 0; place < SizeOf(Waypoints); ++place) {
        // If two paths share an index, the one registered first wins.
        if (Waypoints[place]->index == pathIndex) return place;
    }
    return -1;
}

Ref<Waypoint> Waypoint::GetWayPoint(int pathIndex) {
    const int place = GetWayPointIndex(pathIndex);
    return place >= 0 ? Waypoints[place] : nullptr;
}

std::vector<int> Waypoint::isCircleTouchingWaypoints(Vec2 center, float radius) {
    const auto touches = [&](Vec2 start, Vec2 end) { return Utilities::CircleInSegment(start, end, center, radius); };
    std::vector<int> places;
    for (int place = 0; place < SizeOf(Waypoints); ++place) {
        const std::vector<Vec2>& points = Waypoints[place]->Points;
        // Tests neighbouring points as segments and stops at the first hit, so a path is listed
        // once. One with fewer than two points has no segment and is left out.
        if (std::ranges::adjacent_find(points, touches) != points.end()) places.push_back(place);
    }
    return places;
}

void Waypoint::CalculateWayPointPathCell() {
    if (IsAirWay) return;
    for (int end = 1; end < SizeOf(Points); ++end) {
        // Sorting the corners lets a segment run either way: (3, 1) to (0, 1) gives the corners
        // (0, 1) and (3, 1).
        const Rect segment{glm::min(Points[end - 1], Points[end]), glm::max(Points[end - 1], Points[end])};
        for (const Ref<PathCell>& cell : PathCell::AvailablePaths) {
            if (segment.Contains(cell->Position())) cell->AddWAypoint(index, end);
        }
    }
}

Ref<Object> Waypoints::SetupParent() {
    return Object::Create("Waypoints");
}

void Waypoints::Setup(Ref<Object> parent) const {
    for (const WaypointData& data : WaypointsDatas) {
        const Ref<Waypoint> path = Object::Create("Waypoint " + std::to_string(data.ID), parent)->Add<Waypoint>();
        path->index = static_cast<uint8_t>(data.Index);
        path->id = static_cast<uint8_t>(data.ID);
        path->Points = data.Points;
        path->IsAirWay = data.isAirWay;
    }
}

}  // namespace redoubt
