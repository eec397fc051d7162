#pragma once

#include "records/cell_data.h"

// The field of a cell's record that says which art it shows. Build cells have none.
namespace redoubt {

inline ObstacleType& LookOf(ObstacleCellData& record) {
    return record.ObstacleType;
}
inline BaseType& LookOf(BaseCellData& record) {
    return record.BaseType;
}
inline PathType& LookOf(PathCellData& record) {
    return record.PathType;
}
inline TunnelType& LookOf(TunnelCellData& record) {
    return record.TunnelType;
}
inline BridgeType& LookOf(BridgeCellData& record) {
    return record.BridgeType;
}
inline MiscType& LookOf(MiscCellData& record) {
    return record.MiscType;
}
inline BackgroundType& LookOf(BackgroundCellData& record) {
    return record.BackgroundType;
}

}  // namespace redoubt
