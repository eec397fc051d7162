/*
 * Turns a span's two lengths into the points to draw: its start, the corners between and its end.
 */
#include "editor/markers/span_outline.h"

#include "base/numbers.h"
#include "records/level_layout.h"

namespace redoubt {
namespace {

Vec2 PointOrLast(const WaypointData& path, float length) {
    if (path.Points.empty()) return {};
    const bool isBeyond = path.GetPointIndexAtLenght(length) == SizeOf(path.Points) - 1;
    return isBeyond ? path.Points.back() : path.GetPointAtLenght(length);
}

}  // namespace

std::vector<Vec2> SpanOutline(const WaypointData& path, const PathSpan& span) {
    std::vector<Vec2> outline{PointOrLast(path, span.StartPoint)};
    // The path's last point is left to PointOrLast, or it would appear twice. With four points, an
    // end beyond the path gives index 3, cut to 2 here.
    const int lastCorner = std::min(path.GetPointIndexAtLenght(span.EndPoint), SizeOf(path.Points) - 2);
    for (int corner = path.GetPointIndexAtLenght(span.StartPoint) + 1; corner <= lastCorner; ++corner)
        outline.push_back(path.GetPoint(corner));
    outline.push_back(PointOrLast(path, span.EndPoint));
    return outline;
}

}  // namespace redoubt
