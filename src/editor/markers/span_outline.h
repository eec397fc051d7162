#pragma once

#include <vector>

#include "base/geometry.h"

namespace redoubt {

struct PathSpan;
struct WaypointData;

/// The line along a span, from its start to its end by way of the path's corners. With its ends crossed it runs
/// straight. What lies beyond the path is put on its last point.
std::vector<Vec2> SpanOutline(const WaypointData& path, const PathSpan& span);

}  // namespace redoubt
