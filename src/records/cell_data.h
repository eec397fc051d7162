/*
 * Defines the records in which a level keeps its cells, one final struct for each kind, over a
 * common abstract base. A record gives the id of the template pool for its cell, sets the cell up,
 * and describes its own fields for reading and writing. The default constructors fix the kind,
 * while the constructors that take a cell record one that exists. Code that holds only a
 * `CellData` reaches the right kind through the virtual methods.
 */
#pragma once

#include <string>

#include "base/geometry.h"
#include "base/ref.h"
#include "records/cell_kinds.h"

namespace redoubt {

// Declarations are enough here, since the header uses these types only by reference or inside
// `Ref`; the board's headers stay out of the records.
class BaseCell;
class Fields;
class Object;

/// How a level stores one cell of its board. A record makes its cell, and can be made from one; the board, which owns
/// the cells, defines those members (`level/board/cell_records.cpp`). The board is flat: the third component of a
/// stored vector is kept for the file format and otherwise ignored.
struct CellData {
    // The member has the same name as the enum, so the type must be qualified with `redoubt::`. In
    // front of `::` the compiler looks only for types and namespaces, so `CellType::Empty` still
    // means the enum.
    redoubt::CellType CellType = redoubt::CellType::None;
    /// The cell's lower left corner.
    Vec3 Pos{};
    bool HasTutorial = false;
    std::string TutorialObjectID;

    // Virtual, so that a record can be destroyed through a pointer to `CellData`.
    virtual ~CellData() = default;

    // For a kind with looks the id joins kind and look, as in "Path-TurnSnow".
    virtual std::string GetTemplatePoolID() const = 0;
    /// The cell must be of the record's kind.
    virtual void SetupCell(BaseCell& cell) const;
    /// Empty if there is no such template, which is logged.
    virtual Ref<BaseCell> CreateCell(Ref<Object> parent) const;

    // An override must call this one too, or position and tutorial fields are lost from the file.
    virtual void Describe(Fields& fields);

protected:
    // Protected: only the concrete records choose a kind, and each passes its own.
    explicit CellData(redoubt::CellType type) : CellType(type) {}
    explicit CellData(const BaseCell& cell);
};

// Named by the `Cell` aliases, through which generic code can get from a record type to its cell
// type.
class EmptyCell;
class ObstacleCell;
class HomeCell;
class PathCell;
class TunnelCell;
class BridgeCell;
class MiscCell;
class BackgroundCell;

// An empty cell has no look, so its pool id is the bare kind, "Empty", and it inherits `SetupCell`
// and `Describe` unchanged.
struct EmptyCellData final : CellData {
    using Cell = EmptyCell;

    EmptyCellData() : CellData(CellType::Empty) {}
    explicit EmptyCellData(const Cell& cell);

    std::string GetTemplatePoolID() const override { return NameOf(CellType::Empty); }
};

struct ObstacleCellData final : CellData {
    using Cell = ObstacleCell;

    redoubt::ObstacleType ObstacleType = redoubt::ObstacleType::None;
    float Rot = 0;
    bool FlipX = false;
    bool DoCreateEmptyCell = true;

    ObstacleCellData() : CellData(CellType::Obstacle) {}
    explicit ObstacleCellData(const Cell& cell);

    // The second argument is the member, not the enum: a record with `ObstacleType::Cactus` gives
    // "Obstacle-Cactus".
    std::string GetTemplatePoolID() const override { return CellPoolId(CellType::Obstacle, ObstacleType); }
    void SetupCell(BaseCell& cell) const override;
    void Describe(Fields& fields) override;
};

// The cell class is `HomeCell`, because `BaseCell` is already the type through which cells of
// every kind are passed.
struct BaseCellData final : CellData {
    using Cell = HomeCell;

    redoubt::BaseType BaseType = redoubt::BaseType::None;
    float Rot = 0;

    BaseCellData() : CellData(CellType::Base) {}
    explicit BaseCellData(const Cell& cell);

    std::string GetTemplatePoolID() const override { return CellPoolId(CellType::Base, BaseType); }
    void SetupCell(BaseCell& cell) const override;
    void Describe(Fields& fields) override;
};

struct PathCellData final : CellData {
    using Cell = PathCell;

    redoubt::PathType PathType = redoubt::PathType::None;
    float Rot = 0;

    PathCellData() : CellData(CellType::Path) {}
    explicit PathCellData(const Cell& cell);

    std::string GetTemplatePoolID() const override { return CellPoolId(CellType::Path, PathType); }
    void SetupCell(BaseCell& cell) const override;
    void Describe(Fields& fields) override;
};

struct TunnelCellData final : CellData {
    using Cell = TunnelCell;

    redoubt::TunnelType TunnelType = redoubt::TunnelType::None;
    float Rot = 0;
    Vec3 Scale{1};

    TunnelCellData() : CellData(CellType::Tunnel) {}
    explicit TunnelCellData(const Cell& cell);

    std::string GetTemplatePoolID() const override { return CellPoolId(CellType::Tunnel, TunnelType); }
    void SetupCell(BaseCell& cell) const override;
    void Describe(Fields& fields) override;
};

struct BridgeCellData final : CellData {
    using Cell = BridgeCell;

    redoubt::BridgeType BridgeType = redoubt::BridgeType::None;
    float Rot = 0;
    Vec3 Scale{1};

    BridgeCellData() : CellData(CellType::Bridge) {}
    explicit BridgeCellData(const Cell& cell);

    std::string GetTemplatePoolID() const override { return CellPoolId(CellType::Bridge, BridgeType); }
    void SetupCell(BaseCell& cell) const override;
    void Describe(Fields& fields) override;
};

// Can be mirrored on both axes, where an obstacle has only `FlipX`.
struct MiscCellData final : CellData {
    using Cell = MiscCell;

    redoubt::MiscType MiscType = redoubt::MiscType::None;
    float Rot = 0;
    Vec3 Scale{1};
    bool FlipX = false;
    bool FlipY = false;

    MiscCellData() : CellData(CellType::Misc) {}
    explicit MiscCellData(const Cell& cell);

    std::string GetTemplatePoolID() const override { return CellPoolId(CellType::Misc, MiscType); }
    void SetupCell(BaseCell& cell) const override;
    void Describe(Fields& fields) override;
};

// The only record with a `Size`, and the only one with a look but no rotation.
struct BackgroundCellData final : CellData {
    using Cell = BackgroundCell;

    redoubt::BackgroundType BackgroundType = redoubt::BackgroundType::None;
    Vec3 Scale{1};
    Vec2 Size{};

    BackgroundCellData() : CellData(CellType::Background) {}
    explicit BackgroundCellData(const Cell& cell);

    std::string GetTemplatePoolID() const override { return CellPoolId(CellType::Background, BackgroundType); }
    void SetupCell(BaseCell& cell) const override;
    void Describe(Fields& fields) override;
};

/// The editor's blank: a place without a cell.
struct NoneCellData final : CellData {
    // `Pos` belongs to the base, so it cannot stand in the initializer list and is assigned in the
    // body.
    explicit NoneCellData(Vec2 position = {}) : CellData(CellType::None) { Pos = Vec3(position, 0); }
    // The kind is overwritten after the base constructor has run, so the record is blank whatever
    // kind of cell it was made from.
    explicit NoneCellData(const BaseCell& cell) : CellData(cell) { CellType = CellType::None; }

    std::string GetTemplatePoolID() const override { return {}; }
    void SetupCell(BaseCell&) const override {}
    // Callers that create cells through `CellData` must expect null here.
    Ref<BaseCell> CreateCell(Ref<Object>) const override { return nullptr; }
};

}  // namespace redoubt
