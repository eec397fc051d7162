/*
 * Tests whether two outlines, each thickened by its radius, share a point. Edges are compared pair
 * by pair for nearness and crossing, and only if none meet is one shape looked for inside the
 * other.
 */
#include "engine/physics/shape.h"

#include <limits>

#include "base/numbers.h"

namespace redoubt {
namespace {

struct Edge {
    Vec2 from;
    Vec2 to;

    float SideOf(Vec2 p) const { return (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x); }
    bool Separates(const Edge& other) const { return SideOf(other.from) * SideOf(other.to) < 0; }

    float DistanceTo(Vec2 p) const {
        const Vec2 along = to - from;
        // The single edge of a one-point outline has no length, and dividing by it would give no
        // number.
        const float share = from == to ? 0 : Clamp01(glm::dot(p - from, along) / glm::dot(along, along));
        return glm::distance(p, from + along * share);
    }
};

Edge EdgeOf(std::span<const Vec2> outline, size_t index) {
    return {outline[index], outline[(index + 1) % outline.size()]};
}

bool Encloses(std::span<const Vec2> outline, Vec2 point) {
    bool inside = false;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Edge edge = EdgeOf(outline, i);
        const bool rises = edge.to.y > point.y;
        // Counts the edges that a ray from the point towards greater x crosses; an odd number
        // means inside. Comparing with `>` at both ends counts a corner between two rising edges
        // once, not twice.
        if ((edge.from.y > point.y) != rises && (edge.SideOf(point) > 0) == rises) inside = !inside;
    }
    return inside;
}

}  // namespace

Rect Shape::Bounds() const {
    constexpr float kFar = std::numeric_limits<float>::max();
    // Starts inside out, so that an empty outline gives bounds that meet nothing.
    Rect bounds{Vec2(kFar), Vec2(-kFar)};
    for (const Vec2 point : outline) {
        bounds = {glm::min(bounds.min, point - radius), glm::max(bounds.max, point + radius)};
    }
    return bounds;
}

bool Shape::Overlaps(const Shape& other) const {
    if (outline.empty() || other.outline.empty()) return false;
    const float reach = radius + other.radius;
    for (size_t i = 0; i < outline.size(); ++i) {
        for (size_t j = 0; j < other.outline.size(); ++j) {
            const Edge ours = EdgeOf(outline, i), theirs = EdgeOf(other.outline, j);
            // Checking only `from` suffices, as each corner is the start of one edge.
            if (ours.DistanceTo(theirs.from) <= reach || theirs.DistanceTo(ours.from) <= reach) return true;
            if (ours.Separates(theirs) && theirs.Separates(ours)) return true;
        }
    }
    // No edges meet here, so one point of each outline tells for the whole.
    return Encloses(outline, other.outline.front()) || Encloses(other.outline, outline.front());
}

}  // namespace redoubt
