/*
 * Describes the stored form of a board's layout, checks its size and makes the parent objects for
 * its cells. Tunnel and bridge spans are stored as they were entered, and `GetData` hands out
 * copies with their ends in order.
 */
#include "records/level_layout.h"

#include "engine/render/drawable.h"

namespace redoubt {
namespace {

// Empty cells share the obstacles' layer and bases have a layer of another name; the other kinds
// use their own name.
std::string SortingLayerOf(CellType type) {
    if (type == CellType::Empty) return "Obstacle";
    if (type == CellType::Base) return "BaseHouse";
    return NameOf(type);
}

// Takes the spans by value, so the stored ones keep their direction. A span from 7 to 3 comes back
// as 3 to 7.
std::vector<PathSpan> LowEndFirst(std::vector<PathSpan> spans) {
    for (PathSpan& span : spans) {
        if (span.StartPoint > span.EndPoint) std::swap(span.StartPoint, span.EndPoint);
    }
    return spans;
}

}  // namespace

// An empty answer means that the layout fits. The texts are literals, so the returned view stays
// valid.
std::string_view SizeFaultOf(const LevelLayout& layout) {
    size_t cells = 0;
    // The limit is on the sum over the lists, not on each one; a layout exactly at the limit
    // passes.
    LevelLayout::ForEachList(layout, [&](const auto& list) { cells += list.Cells.size(); });
    if (cells > LayoutLimits::kMostCells) return "it has more cells than a board holds";
    const std::vector<WaypointData>& paths = layout.Waypoints.WaypointsDatas;
    if (paths.size() > LayoutLimits::kMostPaths) return "it has more paths than a board holds";
    for (const WaypointData& path : paths) {
        if (path.Points.size() > LayoutLimits::kMostPointsOnAPath) return "it has a path of too many points";
    }
    return {};
}

Ref<Object> CreateCellParent(CellType type, Ref<Object> environment) {
    const Ref<Object> parent = Object::Create(NameOf(type), environment);
    parent->Add<SortingGroup>()->SetLayer(SortingLayerOf(type));
    return parent;
}

void CameraBounds::Describe(Fields& fields) {
    FIELDS(Min, Max);
}

void PersonnelCarrierData::Describe(Fields& fields) {
    FIELDS(StartPos, TargetPos, TargetUpAxis, EndPos);
}

void PersonnelCarriersData::Describe(Fields& fields) {
    FIELDS(PersonnelCarriers);
}

void PathSpan::Describe(Fields& fields) {
    // The stored keys differ from the member names, so they are given by hand instead of through
    // `FIELDS`.
    fields.Add("_pathId", PathId);
    fields.Add("_startPoint", StartPoint);
    fields.Add("_endPoint", EndPoint);
}

TunnelsInfo TunnelsInfo::GetData() const {
    return {LowEndFirst(Tunnels)};
}

void TunnelsInfo::Describe(Fields& fields) {
    FIELDS(Tunnels);
}

BridgesInfo BridgesInfo::GetData() const {
    return {LowEndFirst(Bridges)};
}

void BridgesInfo::Describe(Fields& fields) {
    FIELDS(Bridges);
}

void LevelLayout::Describe(Fields& fields) {
    FIELDS(EmptyCells, ObstacleCells, BaseCells, PathCells, TunnelCells, BridgeCells, MiscCells, BackgroundCells,
           Waypoints, CameraBounds, InitCamera, PersonnelCarriersInfo, TunnelsInfo, BridgesInfo);
}

}  // namespace redoubt
