/*
 * Draws tunnels and bridges through one shared Show, told apart by kind, pool and look. On each
 * refresh a marker is fitted to every span, its outline is worked out from the path it lies on,
 * and its end handles are placed on the outline's ends.
 */
#include "app/pools/lent_children.h"
#include "editor/level_editor_data.h"
#include "editor/markers/level_editor_spot.h"
#include "editor/markers/marker_layer.h"
#include "editor/markers/span_outline.h"
#include "editor/settings/level_editor_config.h"
#include "engine/render/line.h"

namespace redoubt {
namespace {

/// Each tunnel or bridge as a band along its path, with a handle at either end.
class SpanMarkers : public MarkerLayer {
protected:
    using MarkerLayer::MarkerLayer;

    void Show(SpanKind kind, const char* poolId, const LevelEditorSpansData& look) const {
        const LevelEditorData& level = LevelEditorData::Current();
        const auto markers = FitMarkers(poolId, SizeOf(level.Spans(kind)));
        for (int index = 0; index < SizeOf(markers); ++index) {
            const PathSpan& span = level.Spans(kind)[index];
            // Activity belongs to the path, so all spans on the active path light up together and
            // can be dragged.
            const bool isActive = span.PathId == level.ActiveWaypoint();
            // The path is looked up by PathId, which must be in range or this throws. The outline
            // has at least two points, so its front and back exist.
            std::vector<Vec2> outline = SpanOutline(level.Paths().at(span.PathId), span);
            // A path point at (2, 3) is drawn at (2.5, 3.5).
            for (Vec2& point : outline) point += kPathToBoard;
            Line& line = *markers[index];
            line.SetPoints(outline);
            line.SetWidth(look.LineWidth);
            line.SetColor(isActive ? look.ActiveLineColor : look.PassiveLineColor);
            for (const auto& end : ChildrenOf<LevelEditorSpanSpot>(*line.Host().Find("Spots"))) {
                // Written anew each time, because removing a span moves the later ones down a
                // place while the markers are reused.
                end->spanIndex = index;
                end->Show(end->Index() == 0 ? outline.front() : outline.back(), look.ColorOf(end->Index(), isActive),
                          look.SpotScale, isActive && IsToolSupported());
            }
        }
    }
};

class LevelEditorTunnels : public SpanMarkers {
public:
    LevelEditorTunnels()
        : SpanMarkers(&LevelEditorSectionData::IsTunnelsAvailable,
                      {LevelEditorToolType::WaypointTunnelAdd, LevelEditorToolType::WaypointTunnelRemove,
                       LevelEditorToolType::WaypointTunnelMove}) {}

    void OnActivated() override {
        MarkerLayer::OnActivated();
        // A path switch changes no tunnel, but it does change which of them are coloured and
        // pressable.
        RefreshOn(EventKeys::ON_LEVEL_EDITOR_REFRESH_TUNNELS, EventKeys::ON_LEVEL_EDITOR_WAYPOINT_SWITCH);
    }

private:
    void Refresh() override {
        Show(SpanKind::Tunnel, PoolIds::LEVEL_EDITOR_TUNNEL, LevelEditorConfig::Get().TunnelsData);
    }
};

class LevelEditorBridges : public SpanMarkers {
public:
    LevelEditorBridges()
        : SpanMarkers(&LevelEditorSectionData::IsBridgesAvailable,
                      {LevelEditorToolType::WaypointBridgeAdd, LevelEditorToolType::WaypointBridgeRemove,
                       LevelEditorToolType::WaypointBridgeMove}) {}

    void OnActivated() override {
        MarkerLayer::OnActivated();
        // Bridges too must be redrawn when another path becomes active.
        RefreshOn(EventKeys::ON_LEVEL_EDITOR_REFRESH_BRIDGES, EventKeys::ON_LEVEL_EDITOR_WAYPOINT_SWITCH);
    }

private:
    void Refresh() override {
        Show(SpanKind::Bridge, PoolIds::LEVEL_EDITOR_BRIDGE, LevelEditorConfig::Get().BridgesData);
    }
};

}  // namespace

REGISTER_COMPONENT(LevelEditorTunnels);
REGISTER_COMPONENT(LevelEditorBridges);

}  // namespace redoubt
