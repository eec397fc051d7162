/*
 * Lets a designer resize a rectangle by dragging the grips on its sides. A pressed grip names its
 * side to the selection above it, which pauses the editor camera and moves that side while the
 * pointer is held. On release it resumes the camera and fires the record event. Bounds can also
 * arrive through the refresh event; both paths end in Draw, which lays out the lines, caption and
 * grips again.
 */
#include "editor/board/camera_zone.h"

#include "app/events/event_manager.h"
#include "editor/board/level_editor_camera.h"
#include "editor/input/level_editor_input.h"
#include "editor/settings/level_editor_config.h"
#include "engine/render/line.h"
#include "engine/render/sprite.h"

namespace redoubt {
namespace {

using Side = LevelEditorCameraZoneHandleType;

// The camera keeps a set of pausing keys, so Pause and Resume must pass the same one, or the
// camera would stay still after a drag.
constexpr const char* kZoneCallerKey = "LevelEditorCameraZoneSelection";

/// The grip in the middle of a side.
class LevelEditorCameraZoneHandle : public Component, public PointerHandler {
public:
    void RefreshPosition(const Rect& zone) {
        // Starts from the centre and replaces one coordinate. For a zone from (-4, -2) to (6, 2)
        // the centre is (1, 0), so the right grip goes to (6, 0) and the upper one to (1, 2).
        Vec2 position = zone.Centre();
        switch (_handleType) {
            case Side::Up: position.y = zone.max.y; break;
            case Side::Down: position.y = zone.min.y; break;
            case Side::Right: position.x = zone.max.x; break;
            case Side::Left: position.x = zone.min.x; break;
        }
        SetPosition(position);
    }

    void Describe(Fields& fields) override { FIELDS(_handleType); }
    void OnPointerDown(const PointerEvent&) override {
        Host().GetInParents<LevelEditorCameraZoneSelection>()->SetActiveHandle(_handleType);
    }

private:
    Side _handleType = Side::Up;
};

}  // namespace

REGISTER_COMPONENT(LevelEditorCameraZoneHandle);
REGISTER_COMPONENT(LevelEditorCameraZoneSelection);

void LevelEditorCameraZoneSelection::Describe(Fields& fields) {
    FIELDS(_content, _line, _outline, _caption, isInitBounds);
}

void LevelEditorCameraZoneSelection::OnActivated() {
    EventManager::SubscribeWhileActive(EventKeys::ON_LEVEL_EDITOR_REFRESH_CAMERA, this,
                                       &LevelEditorCameraZoneSelection::SetValues);
    EventManager::SubscribeWhileActive(
        EventKeys::ON_LEVEL_EDITOR_SECTION_SWITCH, this,
        [this](const LevelEditorSectionData& section) { _content->SetActive(section.IsCameraZoneAvailable); });
}

void LevelEditorCameraZoneSelection::Init(const LevelEditorCameraZoneSelectionData& data) {
    _centerOffset = data.CenterOffset;
    _bounds = {{data.StartMinX, data.StartMinY}, {data.StartMaxX, data.StartMaxY}};
    _line->SetWidth(data.LineWidth);
    _line->SetColor(data.LineColor);
    for (const auto& handle : Host().GetAllInChildren<LevelEditorCameraZoneHandle>(Search::All)) {
        handle->Host().SetLocalScale(data.HandleScale);
        handle->Get<Sprite>()->SetColor(data.HandleColor);
    }
    Draw();
}

void LevelEditorCameraZoneSelection::SetValues(const CameraBounds& bounds, const CameraBounds& initBounds) {
    // The event carries both rectangles, and the flag picks the one that this instance edits.
    _bounds = isInitBounds ? initBounds : bounds;
    Draw();
}

void LevelEditorCameraZoneSelection::SetActiveHandle(Side handle) {
    _activeHandle = handle;
    LevelEditorCamera::Instance->Pause(kZoneCallerKey);
}

void LevelEditorCameraZoneSelection::FrameUpdate() {
    if (!_activeHandle) return;
    if (Input::PointerIsHeld()) return MoveSide(*_activeHandle, LevelEditorInput::CurrentMousePos());
    // Reached once for each drag, on the first frame without a held pointer. Firing here and not
    // in MoveSide makes the whole drag one history entry rather than one for each frame.
    _activeHandle.reset();
    LevelEditorCamera::Instance->Resume(kZoneCallerKey);
    EventManager::Fire(EventKeys::ON_LEVEL_EDITOR_RECORD_CHANGE);
}

void LevelEditorCameraZoneSelection::MoveSide(Side side, Vec2 pointer) {
    // Unless this is the initial zone, a side keeps at least the offset between itself and this
    // object's position. At position (0, 0) with an offset of 3, dragging the right side to x = 1
    // leaves it at 3, and dragging the left one to x = -1 leaves it at -3.
    const Vec2 high = isInitBounds ? pointer : glm::max(pointer, Position() + _centerOffset);
    const Vec2 low = isInitBounds ? pointer : glm::min(pointer, Position() - _centerOffset);
    switch (side) {
        case Side::Up: _bounds.Max.y = high.y; break;
        case Side::Down: _bounds.Min.y = low.y; break;
        case Side::Right: _bounds.Max.x = high.x; break;
        case Side::Left: _bounds.Min.x = low.x; break;
    }
    Draw();
}

void LevelEditorCameraZoneSelection::Draw() const {
    const Rect zone = _bounds.Area();
    const Vec2 topLeft{zone.min.x, zone.max.y};
    const Vec2 bottomRight{zone.max.x, zone.min.y};
    // The corners go round the rectangle in turn, so that neighbouring points share a side and not
    // a diagonal.
    _line->SetPoints({zone.min, topLeft, zone.max, bottomRight});
    _outline->SetPoints(_line->Points());
    _caption->SetPosition(zone.min);
    for (const auto& handle : Host().GetAllInChildren<LevelEditorCameraZoneHandle>(Search::All))
        handle->RefreshPosition(zone);
}

}  // namespace redoubt
