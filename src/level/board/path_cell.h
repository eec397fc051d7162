#pragma once

#include <vector>

#include "level/board/base_cell.h"

namespace redoubt {

/// A piece of road. It knows the ground paths that cross it; a tap on one that a path crosses draws the eye to the
/// power-ups.
class PathCell : public ListedCell<PathCell> {
public:
    static inline std::vector<Ref<PathCell>> AvailablePaths;
    /// Those that a ground path crosses.
    static inline std::vector<Ref<PathCell>> AvailableWayPointPaths;

    redoubt::PathType PathType = redoubt::PathType::None;

    PathCell() : ListedCell(CellType::Path, AvailablePaths) {}

    /// A segment of the path with that `Index`, ending in that point, crosses the cell.
    void AddWAypoint(int wayPoint, int indexPoint);
    int wayPointsCount() const { return static_cast<int>(wayPointsContainer.size()); }
    /// The lowest `Index` of the paths that cross it; -1 without any.
    int GetWayPoint() const { return FirstCrossing().wayPoint; }
    /// The point that an enemy on that path heads for from here.
    int IndexPoint() const { return FirstCrossing().indexPoint; }

    std::string GetTemplateID() const override { return CellPoolId(GetCellType(), PathType); }

    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnTap(const PointerEvent& event) override;

private:
    struct Crossing {
        int wayPoint = -1;
        int indexPoint = -1;
    };

    Crossing FirstCrossing() const;

    std::vector<Crossing> wayPointsContainer;
};

}  // namespace redoubt
