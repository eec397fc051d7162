#pragma once

#include "engine/scene/component.h"
#include "records/level_data.h"

namespace redoubt {

class LevelLayoutSetup;

/// Tunnels and bridges are stretches of a path, and are edited alike.
NAMED_ENUM(SpanKind, Tunnel, Bridge);

/// A path's points lie on the corners of cells while its enemies walk through their middles, so on the board a path is
/// shown and handled this far from its points.
constexpr Vec2 kPathToBoard{0.5f};

/// The level that is being edited. Each change is announced on the bus, for the markers and panels to follow; taking a
/// snapshot is left to whoever completes the edit. Points on paths are given as paths store them.
class LevelEditorData : public Component {
public:
    /// That of the open editor.
    static LevelEditorData& Current();

    const LevelData& Level() const { return _levelData; }
    const std::vector<WaypointData>& Paths() const { return _levelData.Layout.Waypoints.WaypointsDatas; }
    const std::vector<PersonnelCarrierData>& Routes() const {
        return _levelData.Layout.PersonnelCarriersInfo.PersonnelCarriers;
    }
    const std::vector<PathSpan>& Spans(SpanKind kind) const;
    /// The path and the carrier route that the tools work on; 0 while there is none.
    int ActiveWaypoint() const;
    int ActiveHelicopter() const;

    void Init();
    void Reset();
    /// Takes the level and builds its cells on an empty board.
    void Setup(const LevelConfigSO& level);
    /// Its cells and camera zones are those of the last `Setup`; see `LevelEditor::ExtractData`.
    LevelConfigSO ToLevelAsset() const;
    /// Takes back what `ToLevelAsset` gave, with the numbers and waves that the panels have changed.
    void SetValues(const LevelConfigSO& level) { _levelData.LoadFromLevelAsset(level); }

    Ref<BaseCell> AddCell(const BaseCell& cellTemplate, Vec2 position);
    /// True, and the place is logged, if two build cells or obstacles cover one square.
    bool CheckCellPosition() const;

    void AddNewWaypoint();
    void ChangeTypeWayPoint(int index, bool isAirWay);
    /// Its tunnels and bridges go with it.
    void RemoveWaypoint(int index);
    void AppendPointToActiveWayPoint(Vec2 point);
    void RemovePointFromActiveWayPoint(int pointIndex);
    void MovePointFromActiveWayPoint(int pointIndex, Vec2 point);

    void AddSpanToActiveWayPoint(SpanKind kind, Vec2 point);
    void RemoveSpanFromActiveWayPoint(SpanKind kind, int spanIndex);
    /// Spot 0 is its start.
    void MoveSpanFromActiveWayPoint(SpanKind kind, int spanIndex, int spotIndex, Vec2 point);

    void AddNewHelicopter();
    void RemoveHelicopter(int index);
    /// The spots are its start, its landing and its end.
    void MoveSpotFromActiveHelicopter(int spotIndex, Vec2 point);
    void TurnActiveHelicopter(float degrees);

    /// Has every path, span and route shown again.
    void AnnounceMarkers() const;

    void OnActivated() override;

private:
    WaypointData& ActivePath() { return _levelData.Layout.Waypoints.WaypointsDatas.at(ActiveWaypoint()); }
    PersonnelCarrierData& ActiveRoute();
    std::vector<PathSpan>& EditSpans(SpanKind kind) { return const_cast<std::vector<PathSpan>&>(Spans(kind)); }
    float LengthUpTo(Vec2 point);
    Ref<BaseCell> CreateCell(const CellData& record, CellType type) const;
    void NumberPaths();

    void AnnouncePaths(int active) const;
    void AnnounceSpans(SpanKind kind) const;
    void AnnounceSpans() const;
    void AnnounceRoutes() const;

    LevelData _levelData;
    Ref<LevelLayoutSetup> _setup;
    int _activeWaypoint = 0;
    int _activeHelicopter = 0;
};

}  // namespace redoubt
