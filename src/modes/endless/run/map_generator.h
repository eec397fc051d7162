#pragma once

#include "engine/scene/component.h"
#include "modes/endless/run/road_planner.h"

namespace redoubt {

struct EndlessLevel;

/// Keeps the board of an endless run: a grid of build cells, and over it roads that change every few waves.
class MapGenerator : public Component {
public:
    /// Lays the build cells.
    void OnSceneStartedLoading() const;
    void setWave(const EndlessLevel& level, int waveCount);

    void Describe(Fields& fields) override;

private:
    Ref<Object> GenerateTiles(const EndlessLevel& level, const RoadPlanner::Road& road, int index);
    Task AnimateRoads(std::vector<Ref<Object>> oldRoads, std::vector<Ref<Object>> newRoads);

    /// The cells from the base to the edge of the grid.
    int x = 0;
    int y = 0;
    Ref<Object> waypointTransform;
};

}  // namespace redoubt
