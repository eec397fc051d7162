#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "records/cell_data.h"
#include "records/waypoint_data.h"

namespace redoubt {

/// The object that a kind of cell is built under, which sorts them all into one drawing layer.
Ref<Object> CreateCellParent(CellType type, Ref<Object> environment);

/// The stored cells of one kind. Copies of a layout share their records, and so does the editor.
template <class Record>
struct CellList {
    using Cell = typename Record::Cell;

    std::vector<std::shared_ptr<Record>> Cells;

    static CellType Type() { return Record().CellType; }
    static Ref<Object> SetupParent(Ref<Object> environment) { return CreateCellParent(Type(), environment); }

    void CreateCells(Ref<Object> parent) const {
        for (const auto& record : Cells) {
            if (record) record->CreateCell(parent);
        }
    }

    /// Stores a cell like this one at the position.
    std::shared_ptr<Record> AddCell(const Cell& cell, Vec2 position) {
        const auto& record = Cells.emplace_back(std::make_shared<Record>(cell));
        record->Pos = Vec3(position, 0);
        return record;
    }

    bool RemoveCell(const CellData& record) {
        return std::erase_if(Cells, [&](const auto& listed) { return listed.get() == &record; }) > 0;
    }

    void Describe(Fields& fields) { FIELDS(Cells); }
};

struct CameraBounds {
    Vec2 Min{};
    Vec2 Max{};

    Rect Area() const { return {Min, Max}; }
    void Describe(Fields& fields);
};

/// The route of a troop carrier.
struct PersonnelCarrierData {
    Vec3 StartPos{};
    /// Where it lands.
    Vec3 TargetPos{};
    /// Which way it faces once it has landed.
    Vec3 TargetUpAxis{};
    Vec3 EndPos{};

    void Describe(Fields& fields);
};

struct PersonnelCarriersData {
    std::vector<PersonnelCarrierData> PersonnelCarriers;

    void Describe(Fields& fields);
};

/// A stretch of a path, as lengths from its first point.
struct PathSpan {
    /// The path's `Index`.
    int PathId = 0;
    float StartPoint = 0;
    float EndPoint = 0;

    void Describe(Fields& fields);
};

using TunnelInfo = PathSpan;
using BridgeInfo = PathSpan;

struct TunnelsInfo {
    std::vector<TunnelInfo> Tunnels;

    /// With each span from its lower end to its higher; the editor draws them either way.
    TunnelsInfo GetData() const;
    void Describe(Fields& fields);
};

struct BridgesInfo {
    std::vector<BridgeInfo> Bridges;

    /// See `TunnelsInfo::GetData`.
    BridgesInfo GetData() const;
    void Describe(Fields& fields);
};

/// The board of a level, as it is stored.
struct LevelLayout {
    CellList<EmptyCellData> EmptyCells;
    CellList<ObstacleCellData> ObstacleCells;
    CellList<BaseCellData> BaseCells;
    CellList<PathCellData> PathCells;
    CellList<TunnelCellData> TunnelCells;
    CellList<BridgeCellData> BridgeCells;
    CellList<MiscCellData> MiscCells;
    CellList<BackgroundCellData> BackgroundCells;
    redoubt::Waypoints Waypoints;
    /// All that the camera may show.
    redoubt::CameraBounds CameraBounds;
    /// What it shows at first.
    redoubt::CameraBounds InitCamera;
    PersonnelCarriersData PersonnelCarriersInfo;
    redoubt::TunnelsInfo TunnelsInfo;
    redoubt::BridgesInfo BridgesInfo;

    /// Visits the eight lists of a layout in the order in which they are built.
    static void ForEachList(auto& layout, auto visit) {
        visit(layout.EmptyCells);
        visit(layout.BaseCells);
        visit(layout.ObstacleCells);
        visit(layout.PathCells);
        visit(layout.BridgeCells);
        visit(layout.TunnelCells);
        visit(layout.MiscCells);
        visit(layout.BackgroundCells);
    }

    void Describe(Fields& fields);
};

/// The most that a board and the editor hold: more than twelve times the largest level that ships. A level beyond it
/// would take minutes to build, so it is refused whole.
struct LayoutLimits {
    static constexpr int kMostCells = 5'000;
    static constexpr int kMostPaths = 64;
    static constexpr int kMostPointsOnAPath = 1'000;
};

/// Why the layout is too large to build; empty if it is not.
std::string_view SizeFaultOf(const LevelLayout& layout);

}  // namespace redoubt
