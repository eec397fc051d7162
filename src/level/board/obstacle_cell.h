#pragma once

#include <vector>

#include "level/board/base_cell.h"

namespace redoubt {

/// A tree, a rock or a house that turrets can shoot away for money and room. A tap marks it as their target.
/// A duel's turret is one too, without a size of its own, so that the other side can shoot it.
class ObstacleCell : public ListedCell<ObstacleCell> {
public:
    static inline std::vector<Ref<ObstacleCell>> AvailableObstacles;
    /// With the obstacle's object, just before it goes back to its pool. The hook of that name is `Component`'s.
    static inline Signal<Ref<Object>> OnObstacleDestroyed;

    redoubt::ObstacleType ObstacleType = redoubt::ObstacleType::None;
    /// It leaves build cells behind.
    bool DoCreateEmptyCell = true;
    /// The obstacle killer can remove it.
    bool isHammerable = true;

    ObstacleCell() : ListedCell(CellType::Obstacle, AvailableObstacles) {}

    /// A replay, of a saved wave, is silent and is not recorded again.
    void Destroy(bool replay);

    std::string GetTemplateID() const override { return CellPoolId(GetCellType(), ObstacleType); }

    void Describe(Fields& fields) override;
    void OnTap(const PointerEvent& event) override;

private:
    void LeaveEmptyCells(bool silently) const;
};

}  // namespace redoubt
