/*
 * Keeps the level under edit and carries out the editor's changes to it. A change is made in
 * _levelData first and fired on the bus after, since the markers redraw from the level itself. The
 * selected path and route are set by the switch events alone, so the methods here select by firing
 * one and hearing it themselves. Paths are numbered by their place in the list, and tunnels and
 * bridges refer to them by that number. Init must come before Setup or AddCell, which build cells
 * through the _setup that it creates.
 */
#include "editor/level_editor_data.h"

#include <set>

#include "app/events/event_manager.h"
#include "base/log.h"
#include "base/numbers.h"
#include "editor/level_editor.h"
#include "editor/settings/level_editor_config.h"
#include "level/board/base_cell.h"
#include "level/board/empty_cell.h"
#include "level/board/level_layout_setup.h"
#include "level/board/obstacle_cell.h"
#include "level/board/path_cell.h"
#include "level/board/scenery_cells.h"

namespace redoubt {

REGISTER_COMPONENT(LevelEditorData);

LevelEditorData& LevelEditorData::Current() {
    return LevelEditor::Instance->Data();
}

void LevelEditorData::OnActivated() {
    EventManager::SubscribeWhileActive(EventKeys::ON_LEVEL_EDITOR_WAYPOINT_SWITCH, this,
                                       [this](int index) { _activeWaypoint = index; });
    EventManager::SubscribeWhileActive(EventKeys::ON_LEVEL_EDITOR_HELICOPTER_SWITCH, this,
                                       [this](int index) { _activeHelicopter = index; });
}

// EditSpans casts the const away from this result, so it must stay a reference into _levelData and
// not become a copy.
const std::vector<PathSpan>& LevelEditorData::Spans(SpanKind kind) const {
    return kind == SpanKind::Tunnel ? _levelData.Layout.TunnelsInfo.Tunnels : _levelData.Layout.BridgesInfo.Bridges;
}

// The stored index may outlive its path, so it is checked here on reading: a stored 2 with two
// paths left reads as 0. An empty list gives 0 as well, so 0 does not prove that there is a path,
// and ActivePath throws then.
int LevelEditorData::ActiveWaypoint() const {
    return IsIndexOf(Paths(), _activeWaypoint) ? _activeWaypoint : 0;
}

int LevelEditorData::ActiveHelicopter() const {
    return IsIndexOf(Routes(), _activeHelicopter) ? _activeHelicopter : 0;
}

void LevelEditorData::Init() {
    _setup = LevelLayoutSetup::CreateInstance();
    Reset();
}

void LevelEditorData::Reset() {
    // Only the data goes; cells that stand on the board are not touched here.
    _levelData = {};
    AnnounceMarkers();
    EventManager::Fire(EventKeys::ON_LEVEL_EDITOR_REFRESH_LEVELINFO, _levelData);
}

void LevelEditorData::Setup(const LevelConfigSO& level) {
    _levelData.LoadFromLevelAsset(level);
    const LevelLayout& layout = _levelData.Layout;
    LevelLayout::ForEachList(layout, [this](const auto& list) {
        for (const auto& record : list.Cells) CreateCell(*record, list.Type());
    });
    // The markers are looked up by Index, so the paths must be numbered from 0 without gaps before
    // they are announced, whatever numbers the asset held.
    NumberPaths();
    AnnouncePaths(0);
    EventManager::Fire(EventKeys::ON_LEVEL_EDITOR_REFRESH_CAMERA, layout.CameraBounds, layout.InitCamera);
    AnnounceRoutes();
    // AnnounceRoutes leaves the selection alone, unlike AnnouncePaths, so the first route is
    // selected here.
    EventManager::Fire(EventKeys::ON_LEVEL_EDITOR_HELICOPTER_SWITCH, 0);
    EventManager::Fire(EventKeys::ON_LEVEL_EDITOR_REFRESH_LEVELINFO, _levelData);
}

// A field that is not named here takes its default in the result, so one added to the level must
// be added here too.
LevelConfigSO LevelEditorData::ToLevelAsset() const {
    const LevelData& level = _levelData;
    return {.Name = level.Name,
            .Mode = level.Mode,
            .inGameTheme = level.InGameTheme,
            .ConveyorConfigIndex = level.ConveyorConfigIndex,
            .isKill = level.IsKill,
            .Health = level.Health,
            .Money = level.Money,
            .TwoStars = level.TwoStars,
            .ThreeStars = level.ThreeStars,
            .StoryID = level.StoryID,
            .HasExtraPower = level.HasExtraPower,
            .BalloonWaveIndices = level.BalloonWaveIndices,
            .Turrets = level.Turrets,
            .PowerupsInfo = level.PowerupsInfo,
            .SoftCurrencyPiggyBank = level.SoftCurrencyPiggyBankReward,
            .HardCurrencyPiggyBank = level.HardCurrencyPiggyBankReward,
            .Waves = level.Waves,
            .Layout = level.Layout,
            .CompleteReward = level.CompleteReward,
            .usePoolRandomConveyor = level.UsePoolRandomConveyor};
}

Ref<BaseCell> LevelEditorData::AddCell(const BaseCell& cellTemplate, Vec2 position) {
    Ref<BaseCell> added;
    // The template's runtime type picks the list: the one whose Cell type it casts to stores a
    // record, and the board's cell is built from that record. If none fits, the result is null. A
    // template that fitted two lists would be added to both.
    LevelLayout::ForEachList(_levelData.Layout, [&]<class List>(List& list) {
        if (const auto* cell = dynamic_cast<const typename List::Cell*>(&cellTemplate)) {
            added = CreateCell(*list.AddCell(*cell, position), list.Type());
        }
    });
    return added;
}

Ref<BaseCell> LevelEditorData::CreateCell(const CellData& record, CellType type) const {
    const Ref<BaseCell> cell = record.CreateCell(_setup->GetParent(type));
    // A record may yield no cell, in which case there is nothing to set up and callers get null.
    if (cell) LevelEditor::Instance->SetupNewCell(cell);
    return cell;
}

bool LevelEditorData::CheckCellPosition() const {
    std::set<std::pair<float, float>> covered;
    for (const Ref<BaseCell>& cell : LevelEditor::Instance->Cells()) {
        if (cell->GetCellType() != CellType::Empty && cell->GetCellType() != CellType::Obstacle) continue;
        for (int column = 0; column < cell->Width(); ++column) {
            for (int row = 0; row < cell->Height(); ++row) {
                // Position is the cell's lowest square, and the others are counted up from it. A
                // cell 2 wide and 1 high at (3, 4) enters (3, 4) and (4, 4), so another at (4, 4)
                // is reported. Coordinates are compared exactly.
                const Vec2 square = cell->Position() + Vec2(column, row);
                if (covered.emplace(square.x, square.y).second) continue;
                Log::Warning("Found Duplicate Here => ({}, {})", square.x, square.y);
                return true;
            }
        }
    }
    return false;
}

void LevelEditorData::NumberPaths() {
    int index = 0;
    for (WaypointData& path : _levelData.Layout.Waypoints.WaypointsDatas) path.Index = index++;
}

void LevelEditorData::AddNewWaypoint() {
    // The size before the push is the new path's place: after paths 0 and 1 comes 2, which is then
    // selected.
    const int index = SizeOf(Paths());
    _levelData.Layout.Waypoints.WaypointsDatas.push_back({.Index = index, .Points = {Vec2(0)}});
    AnnouncePaths(index);
}

void LevelEditorData::ChangeTypeWayPoint(int index, bool isAirWay) {
    // An index that is no path's throws here, before anything is announced.
    _levelData.Layout.Waypoints.WaypointsDatas.at(index).isAirWay = isAirWay;
    AnnouncePaths(0);
}

void LevelEditorData::RemoveWaypoint(int index) {
    std::erase_if(_levelData.Layout.Waypoints.WaypointsDatas, [&](const auto& path) { return path.Index == index; });
    NumberPaths();
    for (const SpanKind kind : ValuesOf<SpanKind>()) {
        // With path 1 of three removed, path 2 has just become path 1. The spans of the old path 1
        // must go before the numbers are lowered, or those of path 2 would be taken for them and
        // erased too. All this precedes the announcement, as the span markers look up their path
        // by PathId.
        std::erase_if(EditSpans(kind), [&](const PathSpan& span) { return span.PathId == index; });
        for (PathSpan& span : EditSpans(kind)) {
            if (span.PathId > index) --span.PathId;
        }
    }
    AnnouncePaths(0);
}

void LevelEditorData::AppendPointToActiveWayPoint(Vec2 point) {
    // Without a path, ActivePath would throw.
    if (Paths().empty()) return;
    std::vector<Vec2>& points = ActivePath().Points;
    points.push_back(point);
    EventManager::Fire(EventKeys::ON_LEVEL_EDITOR_WAYPOINT_ADD_POINT, ActiveWaypoint(), SizeOf(points) - 1);
}

void LevelEditorData::RemovePointFromActiveWayPoint(int pointIndex) {
    std::vector<Vec2>& points = ActivePath().Points;
    // An index outside the path removes nothing, though the events are still fired.
    if (IsIndexOf(points, pointIndex)) points.erase(points.begin() + pointIndex);
    EventManager::Fire(EventKeys::ON_LEVEL_EDITOR_WAYPOINT_REMOVE_POINT, ActiveWaypoint(), pointIndex);
    // Spans are stored as lengths along the path, so the same numbers mean other places once its
    // points change.
    AnnounceSpans();
}

void LevelEditorData::MovePointFromActiveWayPoint(int pointIndex, Vec2 point) {
    ActivePath().Points.at(pointIndex) = point;
    EventManager::Fire(EventKeys::ON_LEVEL_EDITOR_WAYPOINT_MOVE_POINT, ActiveWaypoint(), pointIndex);
    AnnounceSpans();
}

// A path of fewer than two points has no length to measure, so 0 is given. There must be a path,
// or ActivePath throws.
float LevelEditorData::LengthUpTo(Vec2 point) {
    return ActivePath().Points.size() < 2 ? 0 : ActivePath().GetPointLenght(point);
}

void LevelEditorData::AddSpanToActiveWayPoint(SpanKind kind, Vec2 point) {
    if (Paths().empty()) return;
    const LevelEditorConfig& config = LevelEditorConfig::Get();
    const float offset = (kind == SpanKind::Tunnel ? config.TunnelsData : config.BridgesData).PointOffset;
    // Both ends are measured along the active path, the second from a place PointOffset away from
    // the point. On a path with a single point both are 0.
    EditSpans(kind).push_back({ActiveWaypoint(), LengthUpTo(point), LengthUpTo(point + offset)});
    AnnounceSpans(kind);
}

// The index counts through the spans of all paths, as LevelEditorSpanSpot::spanIndex does, not
// just those of the active one.
void LevelEditorData::RemoveSpanFromActiveWayPoint(SpanKind kind, int spanIndex) {
    std::vector<PathSpan>& spans = EditSpans(kind);
    if (IsIndexOf(spans, spanIndex)) spans.erase(spans.begin() + spanIndex);
    AnnounceSpans(kind);
}

// The new length is measured on the active path, so the span must lie on that one; the markers see
// to it by letting only its handles take presses. Nothing keeps the start before the end.
void LevelEditorData::MoveSpanFromActiveWayPoint(SpanKind kind, int spanIndex, int spotIndex, Vec2 point) {
    PathSpan& span = EditSpans(kind).at(spanIndex);
    (spotIndex == 0 ? span.StartPoint : span.EndPoint) = LengthUpTo(point);
    EventManager::Fire(kind == SpanKind::Tunnel ? EventKeys::ON_LEVEL_EDITOR_TUNNEL_MOVE_SPOT
                                                : EventKeys::ON_LEVEL_EDITOR_BRIDGE_MOVE_SPOT,
                       spanIndex, spotIndex);
    AnnounceSpans(kind);
}

// Throws while there are no routes, because the active index is then 0.
PersonnelCarrierData& LevelEditorData::ActiveRoute() {
    return _levelData.Layout.PersonnelCarriersInfo.PersonnelCarriers.at(ActiveHelicopter());
}

void LevelEditorData::AddNewHelicopter() {
    _levelData.Layout.PersonnelCarriersInfo.PersonnelCarriers.push_back(
        {.StartPos = {-5, 0, 0}, .TargetUpAxis = {0, 1, 0}, .EndPos = {5, 0, 0}});
    AnnounceRoutes();
    EventManager::Fire(EventKeys::ON_LEVEL_EDITOR_HELICOPTER_SWITCH, SizeOf(Routes()) - 1);
}

void LevelEditorData::RemoveHelicopter(int index) {
    std::vector<PersonnelCarrierData>& routes = _levelData.Layout.PersonnelCarriersInfo.PersonnelCarriers;
    if (IsIndexOf(routes, index)) routes.erase(routes.begin() + index);
    AnnounceRoutes();
    // Selects the route before the removed one: 1 after removing 2, and 0 after removing 0.
    EventManager::Fire(EventKeys::ON_LEVEL_EDITOR_HELICOPTER_SWITCH, std::max(index - 1, 0));
}

void LevelEditorData::MoveSpotFromActiveHelicopter(int spotIndex, Vec2 point) {
    PersonnelCarrierData& route = ActiveRoute();
    // The order must match that of the handles under a route's marker, where
    // LevelEditorHelicopterSpot::kLanding is 1. Another index moves nothing.
    const std::array spots{&route.StartPos, &route.TargetPos, &route.EndPos};
    if (IsIndexOf(spots, spotIndex)) *spots[spotIndex] = Vec3(point, 0);
    EventManager::Fire(EventKeys::ON_LEVEL_EDITOR_HELICOPTER_MOVE_SPOT, ActiveHelicopter(), spotIndex);
}

void LevelEditorData::TurnActiveHelicopter(float degrees) {
    Vec3& facing = ActiveRoute().TargetUpAxis;
    // The axis is rebuilt from its angle in the plane, so its z becomes 0.
    facing = Vec3(Direction(AngleOf(Vec2(facing)) + degrees), 0);
    AnnounceRoutes();
}

void LevelEditorData::AnnounceMarkers() const {
    AnnounceRoutes();
    AnnouncePaths(ActiveWaypoint());
}

// Although const, this changes the selection, as the switch event comes back to the subscription
// in OnActivated. The spans follow last because their look depends on both the paths and the
// active one.
void LevelEditorData::AnnouncePaths(int active) const {
    EventManager::Fire(EventKeys::ON_LEVEL_EDITOR_REFRESH_WAYPOINTS, _levelData.Layout.Waypoints);
    EventManager::Fire(EventKeys::ON_LEVEL_EDITOR_WAYPOINT_SWITCH, active);
    AnnounceSpans();
}

void LevelEditorData::AnnounceSpans(SpanKind kind) const {
    if (kind == SpanKind::Tunnel) {
        EventManager::Fire(EventKeys::ON_LEVEL_EDITOR_REFRESH_TUNNELS, _levelData.Layout.TunnelsInfo);
    } else {
        EventManager::Fire(EventKeys::ON_LEVEL_EDITOR_REFRESH_BRIDGES, _levelData.Layout.BridgesInfo);
    }
}

void LevelEditorData::AnnounceSpans() const {
    AnnounceSpans(SpanKind::Tunnel);
    AnnounceSpans(SpanKind::Bridge);
}

void LevelEditorData::AnnounceRoutes() const {
    EventManager::Fire(EventKeys::ON_LEVEL_EDITOR_REFRESH_HELICOPTERS, _levelData.Layout.PersonnelCarriersInfo);
}

}  // namespace redoubt
