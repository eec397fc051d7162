#pragma once

#include <compare>
#include <vector>

#include "base/geometry.h"

namespace redoubt {

struct ConveyorRandomSO;

/// A cell of a generated board, whose middle one is (0, 0).
struct MapCell {
    int x = 0;
    int y = 0;

    auto operator<=>(const MapCell&) const = default;  // NOLINT(modernize-use-nullptr): a false finding
    MapCell operator+(MapCell other) const { return {x + other.x, y + other.y}; }
    MapCell operator-(MapCell other) const { return {x - other.x, y - other.y}; }
    Vec2 Corner() const { return {x, y}; }
    Vec2 Middle() const { return Corner() + 0.5f; }
};

/// The bare plan of a conveyor board: its size, its bases and the roads to them.
struct RoadMap {
    /// Cell by cell, from just outside the map to a base. It touches no base on the way.
    using Road = std::vector<MapCell>;

    /// The top right cell; the map reaches as far the other way.
    MapCell half;
    std::vector<MapCell> bases;
    /// They may cross and share cells. There is at least one.
    std::vector<Road> roads;

    /// It ends whatever the settings: a base without room is left out, and a road that cannot wind goes straight.
    static RoadMap Generate(const ConveyorRandomSO& config);
};

}  // namespace redoubt
