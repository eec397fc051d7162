/*
 * Lists the stored fields of each kind of cell record. Every override calls `CellData::Describe`
 * first, so the common fields come ahead of the kind's own. `EmptyCellData` and `NoneCellData`
 * have no override and therefore store the common fields alone. A field missing from these lists
 * is neither read nor written.
 */
#include "records/cell_data.h"

#include "base/fields.h"

namespace redoubt {

void CellData::Describe(Fields& fields) {
    FIELDS(CellType, Pos, HasTutorial, TutorialObjectID);
}

void ObstacleCellData::Describe(Fields& fields) {
    CellData::Describe(fields);
    FIELDS(ObstacleType, Rot, FlipX, DoCreateEmptyCell);
}

void BaseCellData::Describe(Fields& fields) {
    CellData::Describe(fields);
    FIELDS(BaseType, Rot);
}

void PathCellData::Describe(Fields& fields) {
    CellData::Describe(fields);
    FIELDS(PathType, Rot);
}

void TunnelCellData::Describe(Fields& fields) {
    CellData::Describe(fields);
    FIELDS(TunnelType, Rot, Scale);
}

void BridgeCellData::Describe(Fields& fields) {
    CellData::Describe(fields);
    FIELDS(BridgeType, Rot, Scale);
}

void MiscCellData::Describe(Fields& fields) {
    CellData::Describe(fields);
    FIELDS(MiscType, Rot, Scale, FlipX, FlipY);
}

void BackgroundCellData::Describe(Fields& fields) {
    CellData::Describe(fields);
    FIELDS(BackgroundType, Scale, Size);
}

}  // namespace redoubt
