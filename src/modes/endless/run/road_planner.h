#pragma once

#include <functional>

#include "modes/conveyor/generation/road_map.h"

namespace redoubt {

struct EndlessSO;

/// Plans the roads of an endless board, whose base is the cell (0, 0).
struct RoadPlanner {
    /// Cell by cell, from just outside the grid to (0, 1) or (1, 0).
    using Road = std::vector<MapCell>;

    const EndlessSO& config;
    /// The grid's top right cell.
    MapCell half;
    float progress = 0;
    std::function<bool(MapCell)> holdsTurret;

    std::vector<Road> Generate() const;
    /// From the left, the bottom, the right or the top. A road that finds no way to wind takes a plain one.
    Road GenerateWay(int side) const;

private:
    enum class MoveTypes { none, top, right, down, left, alongX, alongY };

    MapCell generateFirstPoint(int side) const;
    MapCell generatePoint(MapCell from, bool isLast) const;
    bool checkAlongX(MoveTypes last, MapCell from, MapCell target, bool isLast) const;
    bool checkAlongY(MoveTypes last, MapCell from, MapCell target, bool isLast) const;
    static MoveTypes AddLeg(Road& road, MapCell from, MapCell target, MoveTypes shape);
    Road PlainWay(int side) const;
};

/// The road's line, moved aside so that roads which share cells can be told apart.
std::vector<Vec2> Offset(const RoadPlanner::Road& road, float distance);

}  // namespace redoubt
