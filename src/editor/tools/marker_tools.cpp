/*
 * Edits the active path, its tunnels and bridges, and the active helicopter's spots. The tools
 * that add act on the click and record at once, while the others select a handle and leave the
 * recording to the base tool's Drop on release. The tools change the LevelEditorData rather than
 * the handle itself. While dragging spots, they then select the handle again, so that the gizmo
 * goes where the handle now stands.
 */
#include "editor/input/level_editor_input.h"
#include "editor/level_editor_data.h"
#include "editor/markers/level_editor_spot.h"
#include "editor/settings/level_editor_config.h"
#include "editor/tools/drag_rules.h"
#include "editor/tools/level_editor_tool.h"
#include "level/board/base_cell.h"

namespace redoubt {

// The tools that work on paths, on their tunnels and bridges, and on the carriers' routes.
namespace {

/// Adds something where the board or a cell is clicked.
class MarkerAddTool : public LevelEditorTool {
public:
    void OnGridClick(Vec2 clickPos) override {
        AddAt(clickPos);
        // Nothing is selected here, so the base tool never reaches Drop, and the change has to be
        // recorded on the spot.
        RecordChange();
    }

    // Clicking a cell adds at its centre, wherever in the cell the click fell.
    void OnCellClick(Ref<BaseCell> cell) override { OnGridClick(cell->Center()); }

protected:
    using LevelEditorTool::LevelEditorTool;

    virtual void AddAt(Vec2 position) = 0;
};

/// Picks up a handle.
class SpotTool : public LevelEditorTool {
public:
    void OnSpotClick(Ref<LevelEditorSpot> spot) override {
        Select(spot);
        // Comes after Select, because the tools that remove read the index from _selectedSpot.
        Begin();
    }

protected:
    using LevelEditorTool::LevelEditorTool;

    virtual void Begin() {}

    // Where the held handle should go. Without snapping the step is 0, and that is the pointer's
    // own position.
    Vec2 DraggedSpot(bool hasSnap, float step) const {
        return StepTowards(_selectedSpot->Position(), LevelEditorInput::CurrentMousePos(), hasSnap ? step : 0);
    }

    // Only for handles that carry a LevelEditorSpanSpot, which are those of tunnels and bridges.
    int SpanIndex() const { return _selectedSpot->Get<LevelEditorSpanSpot>()->spanIndex; }
};

class WaypointAddTool : public MarkerAddTool {
public:
    WaypointAddTool() : MarkerAddTool(LevelEditorToolType::WaypointAdd) {}

private:
    // Rounds down to the corner of the square: a click at (3.7, 2.2) adds the point (3, 2).
    void AddAt(Vec2 position) override { LevelEditorData::Current().AppendPointToActiveWayPoint(glm::floor(position)); }
};

class WaypointMoveTool : public SpotTool {
public:
    WaypointMoveTool() : SpotTool(LevelEditorToolType::WaypointMove) {}

private:
    void Drag() override {
        const LevelEditorWaypointsData& data = LevelEditorConfig::Get().WaypointsData;
        // With a step of 1 and a handle at 2.5, a pointer at 3.1 counts as 3.6, one whole step
        // away, and gives 3.5. Without the added half it would still give 2.5. A step of 0 adds
        // nothing and follows the pointer.
        const float step = data.HasSnap ? data.SnapValue : 0;
        // Half a step keeps the handle in the middle of the square that the pointer is in.
        const Vec2 target =
            StepTowards(_selectedSpot->Position(), LevelEditorInput::CurrentMousePos() + step / 2, step);
        // Handles stand in board positions, and the offset is taken off before the point goes to
        // the path.
        LevelEditorData::Current().MovePointFromActiveWayPoint(_selectedSpot->Index(), target - kPathToBoard);
        Select(_selectedSpot);
    }
};

class WaypointRemoveTool : public SpotTool {
public:
    WaypointRemoveTool() : SpotTool(LevelEditorToolType::WaypointRemove) {}

private:
    // The point goes on the press. The release then runs the base Drop, which records the removal
    // without needing the handle.
    void Begin() override { LevelEditorData::Current().RemovePointFromActiveWayPoint(_selectedSpot->Index()); }
};

// One class serves tunnels and bridges: kKind picks the list to change, and kType the tool type it
// answers to.
template <SpanKind kKind, LevelEditorToolType kType>
class SpanAddTool : public MarkerAddTool {
public:
    SpanAddTool() : MarkerAddTool(kType) {}

private:
    void AddAt(Vec2 position) override {
        LevelEditorData::Current().AddSpanToActiveWayPoint(kKind, position - kPathToBoard);
    }
};

/// The end slides along its path, to the place nearest to the pointer.
template <SpanKind kKind, LevelEditorToolType kType>
class SpanMoveTool : public SpotTool {
public:
    SpanMoveTool() : SpotTool(kType) {}

private:
    void Drag() override {
        const LevelEditorConfig& config = LevelEditorConfig::Get();
        // Each kind has its own snapping, chosen by the template argument.
        const LevelEditorSpansData& data = kKind == SpanKind::Tunnel ? config.TunnelsData : config.BridgesData;
        const Vec2 point = DraggedSpot(data.HasSnap, data.SnapValue) - kPathToBoard;
        // SpanIndex tells which tunnel or bridge is meant, and the handle's own Index which end of
        // it.
        LevelEditorData::Current().MoveSpanFromActiveWayPoint(kKind, SpanIndex(), _selectedSpot->Index(), point);
        Select(_selectedSpot);
    }
};

template <SpanKind kKind, LevelEditorToolType kType>
class SpanRemoveTool : public SpotTool {
public:
    SpanRemoveTool() : SpotTool(kType) {}

private:
    // Removes the whole span, whichever of its ends was pressed.
    void Begin() override { LevelEditorData::Current().RemoveSpanFromActiveWayPoint(kKind, SpanIndex()); }
};

using WaypointTunnelAddTool = SpanAddTool<SpanKind::Tunnel, LevelEditorToolType::WaypointTunnelAdd>;
using WaypointTunnelMoveTool = SpanMoveTool<SpanKind::Tunnel, LevelEditorToolType::WaypointTunnelMove>;
using WaypointTunnelRemoveTool = SpanRemoveTool<SpanKind::Tunnel, LevelEditorToolType::WaypointTunnelRemove>;
using WaypointBridgeAddTool = SpanAddTool<SpanKind::Bridge, LevelEditorToolType::WaypointBridgeAdd>;
using WaypointBridgeMoveTool = SpanMoveTool<SpanKind::Bridge, LevelEditorToolType::WaypointBridgeMove>;
using WaypointBridgeRemoveTool = SpanRemoveTool<SpanKind::Bridge, LevelEditorToolType::WaypointBridgeRemove>;

class HelicopterSpotMoveTool : public SpotTool {
public:
    HelicopterSpotMoveTool() : SpotTool(LevelEditorToolType::HelicopterSpotMove) {}

private:
    void Drag() override {
        const LevelEditorHelicoptersData& data = LevelEditorConfig::Get().HelicoptersData;
        // Unlike path points, this position is passed on without the path offset.
        const Vec2 target = DraggedSpot(data.HasPositionSnap, data.PositionSnapValue);
        LevelEditorData::Current().MoveSpotFromActiveHelicopter(_selectedSpot->Index(), target);
        Select(_selectedSpot);
    }
};

/// Sets which way the carrier faces once it has landed.
class HelicopterSpotRotateTool : public LevelEditorTool {
public:
    HelicopterSpotRotateTool() : LevelEditorTool(LevelEditorToolType::HelicopterSpotRotate) {}

    void OnSpotClick(Ref<LevelEditorSpot> spot) override {
        // Other spots are ignored before anything is selected, so neither Drag nor Drop follows.
        if (spot->Index() != LevelEditorHelicopterSpot::kLanding) return;
        Select(spot);
        // Sets the point from which the drag is measured. Otherwise the first Follow would measure
        // from where an earlier drag left off.
        _drag.Begin(LevelEditorInput::CurrentMousePos());
    }

private:
    void Drag() override { Turn(_drag.Follow(LevelEditorInput::CurrentMousePos(), Step())); }

    void Drop() override {
        // A click without a drag adds one step, or nothing if snapping is off. The base Drop then
        // records the turn.
        Turn(_drag.Release(LevelEditorInput::CurrentMousePos(), Step()));
        LevelEditorTool::Drop();
    }

    static float Step() {
        const LevelEditorHelicoptersData& data = LevelEditorConfig::Get().HelicoptersData;
        return data.HasRotationSnap ? data.RotationSnapValue : 0;
    }

    static void Turn(float degrees) {
        // Follow gives 0 in each frame where the pointer has hardly moved, and those frames leave
        // the data alone.
        if (degrees != 0) LevelEditorData::Current().TurnActiveHelicopter(degrees);
    }

    TurnDrag _drag;
};

}  // namespace

// The span tools are registered through their aliases, each of which is a class of its own.
// MarkerAddTool and SpotTool are only bases and are not registered.
REGISTER_COMPONENT(WaypointAddTool);
REGISTER_COMPONENT(WaypointMoveTool);
REGISTER_COMPONENT(WaypointRemoveTool);
REGISTER_COMPONENT(WaypointTunnelAddTool);
REGISTER_COMPONENT(WaypointTunnelMoveTool);
REGISTER_COMPONENT(WaypointTunnelRemoveTool);
REGISTER_COMPONENT(WaypointBridgeAddTool);
REGISTER_COMPONENT(WaypointBridgeMoveTool);
REGISTER_COMPONENT(WaypointBridgeRemoveTool);
REGISTER_COMPONENT(HelicopterSpotMoveTool);
REGISTER_COMPONENT(HelicopterSpotRotateTool);

}  // namespace redoubt
