/*
 * Draws each path as a line with a numbered handle on every point. Refresh runs on any change of
 * paths, points, selection or tool and redoes all the markers from the level. Colours follow the
 * path's index, and the active path differs by full opacity, by lying on top and by handles that
 * can be pressed.
 */
#include "app/pools/lent_children.h"
#include "editor/level_editor_data.h"
#include "editor/markers/level_editor_spot.h"
#include "editor/markers/marker_layer.h"
#include "editor/settings/level_editor_config.h"
#include "engine/render/line.h"
#include "engine/text/world_label.h"

namespace redoubt {
namespace {

/// Each path as a coloured line through its numbered points. All but the active one are faint.
class LevelEditorWaypoints : public MarkerLayer {
public:
    LevelEditorWaypoints()
        : MarkerLayer(&LevelEditorSectionData::IsWaypointsAvailable,
                      {LevelEditorToolType::WaypointAdd, LevelEditorToolType::WaypointMove,
                       LevelEditorToolType::WaypointRemove}) {}

    void OnActivated() override {
        using namespace EventKeys;
        MarkerLayer::OnActivated();
        RefreshOn(ON_LEVEL_EDITOR_REFRESH_WAYPOINTS, ON_LEVEL_EDITOR_WAYPOINT_SWITCH,
                  ON_LEVEL_EDITOR_WAYPOINT_ADD_POINT, ON_LEVEL_EDITOR_WAYPOINT_REMOVE_POINT,
                  ON_LEVEL_EDITOR_WAYPOINT_MOVE_POINT);
    }

private:
    void Refresh() override {
        const LevelEditorData& level = LevelEditorData::Current();
        const auto markers = FitMarkers(PoolIds::LEVEL_EDITOR_WAYPOINT, SizeOf(level.Paths()));
        // Relies on Index being the path's place in the list, as LevelEditorData keeps it. A
        // number beyond the list would throw, and a repeated one would draw two paths on one
        // marker.
        for (const WaypointData& path : level.Paths())
            Show(*markers.at(path.Index), path, path.Index == level.ActiveWaypoint());
    }

    void Show(Line& line, const WaypointData& path, bool isActive) const {
        const LevelEditorWaypointsData& look = LevelEditorConfig::Get().WaypointsData;
        const float alpha = isActive ? 1 : look.PassiveAlpha;
        // A copy, so that the shift to the board does not reach the stored path.
        std::vector<Vec2> points = path.Points;
        for (Vec2& point : points) point += kPathToBoard;
        line.SetPoints(points);
        line.SetWidth(look.LineWidth);
        // Since the colour hangs on the index, removing an earlier path recolours the later ones.
        line.SetColor(CycledColor(look.LineColors, path.Index).WithAlpha(alpha));
        // Paths share roads, and the one that is worked on must lie on top.
        line.Get<SortingGroup>()->SetOrder(isActive ? 1 : 0);

        const Color color = CycledColor(look.SpotColors, path.Index).WithAlpha(alpha);
        Object& holder = *line.Host().Find("Spots");
        // A path may have any number of points, so its handles are fitted to them on each refresh.
        for (const auto& spot :
             FitChildren<LevelEditorSpot>(holder, PoolIds::LEVEL_EDITOR_WAYPOINT_SPOT, SizeOf(points))) {
            // The handle's place among its siblings picks the point, so the holder must have no
            // other children before the handles.
            spot->Show(points.at(spot->Index()), color, look.SpotScale, isActive && IsToolSupported());
            const Ref<WorldLabel> number = spot->Host().GetInChildren<WorldLabel>(Search::All);
            // Numbers start at 0, as the point indices in the level's methods do.
            number->SetNumber(spot->Index());
            number->SetAlpha(alpha);
        }
    }
};

}  // namespace

REGISTER_COMPONENT(LevelEditorWaypoints);

}  // namespace redoubt
