/*
 * Turns cells into stored records and records back into cells. A record's constructor reads the
 * place and look of a cell; CreateCell fetches a cell from the pool and SetupCell writes them onto
 * it. The SetupCell of each kind calls that of CellData first, then adds what is its own. Whatever
 * a constructor reads from the object or the sprite has to be written back to the same one, or a
 * stored layout comes back looking different.
 */
#include "app/pools/pool_object_manager.h"
#include "engine/render/sprite.h"
#include "level/board/empty_cell.h"
#include "level/board/obstacle_cell.h"
#include "level/board/path_cell.h"
#include "level/board/scenery_cells.h"
#include "liveops/tutorials/tutorial_object_id.h"
#include "records/cell_data.h"

// How the board makes its cells from the stored records, and the records from its cells.
namespace redoubt {

namespace {

// The turn of the sprite's object, not the cell's. The cell must name a sprite, since the
// reference is used unchecked.
float SpriteRotation(const BaseCell& cell) {
    return cell.GetSprite()->Host().LocalRotation();
}

void TurnSprite(BaseCell& cell, float degrees) {
    cell.GetSprite()->Host().SetLocalRotation(degrees);
}

// A flat scale with a depth of 1; SetupCell uses only the first two parts.
Vec3 ScaleOf(const BaseCell& cell) {
    return {cell.Host().LocalScale(), 1};
}

}  // namespace

CellData::CellData(const BaseCell& cell) : CellType(cell.GetCellType()), Pos(cell.Position(), 0) {
    if (const auto marker = cell.GetTutorialObjectID()) {
        // An empty id and kNone both count as no marker. The type is written with its namespace
        // because the plain name is the field here.
        HasTutorial = !marker->id.empty() && marker->id != redoubt::TutorialObjectID::kNone;
        if (HasTutorial) TutorialObjectID = marker->id;
    }
}

void CellData::SetupCell(BaseCell& cell) const {
    if (const auto marker = cell.GetTutorialObjectID()) {
        // Written even if the record has no marker, because a pooled cell may still carry the id
        // of its last use.
        marker->id = HasTutorial ? TutorialObjectID : redoubt::TutorialObjectID::kNone;
    }
    cell.SetPosition(Vec2(Pos));
}

Ref<BaseCell> CellData::CreateCell(Ref<Object> parent) const {
    const auto cell = PoolObjectManager::GetObject<BaseCell>(GetTemplatePoolID(), Vec2(Pos), parent);
    // The pool may give nothing. The empty reference is then passed on, so callers have to check
    // it.
    if (cell) SetupCell(*cell);
    return cell;
}

EmptyCellData::EmptyCellData(const Cell& cell) : CellData(cell) {}

ObstacleCellData::ObstacleCellData(const Cell& cell)
    : CellData(cell),
      ObstacleType(cell.ObstacleType),
      Rot(SpriteRotation(cell)),
      FlipX(cell.GetSprite()->FlipX()),
      DoCreateEmptyCell(cell.DoCreateEmptyCell) {}

void ObstacleCellData::SetupCell(BaseCell& cell) const {
    CellData::SetupCell(cell);
    TurnSprite(cell, Rot);
    cell.GetSprite()->SetFlipX(FlipX);
    // The cast throws if the pool gave a cell of another kind, so the pool id and the record must
    // agree.
    dynamic_cast<Cell&>(cell).DoCreateEmptyCell = DoCreateEmptyCell;
}

BaseCellData::BaseCellData(const Cell& cell)
    : CellData(cell), BaseType(cell.BaseType), Rot(cell.Host().LocalRotation()) {}

void BaseCellData::SetupCell(BaseCell& cell) const {
    CellData::SetupCell(cell);
    // Here the whole object is turned, where obstacles and paths turn only the sprite.
    cell.Host().SetLocalRotation(Rot);
}

PathCellData::PathCellData(const Cell& cell) : CellData(cell), PathType(cell.PathType), Rot(SpriteRotation(cell)) {}

void PathCellData::SetupCell(BaseCell& cell) const {
    CellData::SetupCell(cell);
    TurnSprite(cell, Rot);
}

TunnelCellData::TunnelCellData(const Cell& cell)
    : CellData(cell), TunnelType(cell.TunnelType), Rot(SpriteRotation(cell)), Scale(ScaleOf(cell)) {}

void TunnelCellData::SetupCell(BaseCell& cell) const {
    CellData::SetupCell(cell);
    // A tunnel is mixed: its rotation belongs to the sprite, its scale to the whole cell.
    TurnSprite(cell, Rot);
    cell.Host().SetLocalScale(Vec2(Scale));
}

BridgeCellData::BridgeCellData(const Cell& cell)
    : CellData(cell), BridgeType(cell.BridgeType), Rot(cell.Host().LocalRotation()), Scale(ScaleOf(cell)) {}

void BridgeCellData::SetupCell(BaseCell& cell) const {
    CellData::SetupCell(cell);
    cell.Host().SetLocalRotation(Rot);
    cell.Host().SetLocalScale(Vec2(Scale));
}

MiscCellData::MiscCellData(const Cell& cell)
    : CellData(cell),
      MiscType(cell.MiscType),
      Rot(SpriteRotation(cell)),
      Scale(ScaleOf(cell)),
      FlipX(cell.GetSprite()->FlipX()),
      FlipY(cell.GetSprite()->FlipY()) {}

void MiscCellData::SetupCell(BaseCell& cell) const {
    CellData::SetupCell(cell);
    cell.Host().SetLocalScale(Vec2(Scale));
    TurnSprite(cell, Rot);
    // Both flips are set even when false, since a pooled cell may come back flipped.
    cell.GetSprite()->SetFlipX(FlipX);
    cell.GetSprite()->SetFlipY(FlipY);
}

// The object's scale and the sprite's size are kept apart, as the size on the board follows from
// both.
BackgroundCellData::BackgroundCellData(const Cell& cell)
    : CellData(cell), BackgroundType(cell.BackgroundType), Scale(ScaleOf(cell)), Size(cell.GetSprite()->GetSize()) {}

void BackgroundCellData::SetupCell(BaseCell& cell) const {
    CellData::SetupCell(cell);
    cell.Host().SetLocalScale(Vec2(Scale));
    cell.GetSprite()->SetSize(Size);
}

}  // namespace redoubt
