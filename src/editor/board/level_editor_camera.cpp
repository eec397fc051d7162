/*
 * Pans and zooms the editor's view. FrameUpdate tracks the press even while paused, then moves the
 * view only if no caller holds a pause. Zooming and panning both pass the position through
 * Limited, which depends on the current size.
 */
#include "editor/board/level_editor_camera.h"

#include "app/game/game_manager.h"
#include "editor/settings/board_settings.h"
#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace redoubt {
namespace {

constexpr float kPanThreshold = 10;

}  // namespace

REGISTER_COMPONENT(LevelEditorCamera);

void LevelEditorCamera::Describe(Fields& fields) {
    FIELDS(_camera, MinSize);
}

void LevelEditorCamera::OnCreated() {
    if (!Instance) Instance = this;
}

void LevelEditorCamera::Init(const GridData& grid) {
    _area = {Vec2(-grid.Size), Vec2(grid.Size)};
    if (GameManager::CurrentModeInfo().playsCards) _area.min.x -= 1;  // The belt's room.
    _panSpeed = grid.CameraPanSpeed;
    _zoomSpeed = grid.CameraZoomSpeed;
    // A change of zero fits the current size and position to the new area.
    Zoom(0);
}

void LevelEditorCamera::FrameUpdate() {
    if (Input::PointerWentDown()) {
        _lastPos = Input::PointerPosition();
        _isOverUI = Input::IsOverInterface();
    }
    // Panning moves _lastPos along with the pointer, so the distance alone would soon drop below
    // the threshold. The old flag keeps the drag going until release.
    _isMoving =
        Input::PointerIsHeld() && (_isMoving || glm::distance(Input::PointerPosition(), _lastPos) > kPanThreshold);
    if (IsPaused()) return;
    if (_isMoving && !_isOverUI) Pan();
    if (Input::Wheel() != 0 && !Input::IsOverInterface()) Zoom(-Input::Wheel() * _zoomSpeed);
}

void LevelEditorCamera::Pan() {
    const Vec2 from = _camera->ScreenToWorld(std::exchange(_lastPos, Input::PointerPosition()));
    SetPosition(Limited(Position() + (from - _camera->ScreenToWorld(_lastPos)) * _panSpeed));
}

void LevelEditorCamera::Zoom(float change) {
    const float largest = std::min(_area.Size().x / Screen::Aspect(), _area.Size().y) / 2;
    // The size is half the visible height. For an area of 60 by 60 and an aspect of 2, the largest
    // is min(30, 60) / 2 = 15, which shows 60 by 30. It wins over MinSize if the two conflict.
    _camera->SetSize(std::min(std::max(_camera->Size() + change, MinSize), largest));
    SetPosition(Limited(Position()));
}

void LevelEditorCamera::MoveTo(Vec2 position, float seconds) {
    Tween::Move(this, Limited(position), seconds);
}

Vec2 LevelEditorCamera::Limited(Vec2 position) const {
    const Vec2 half = Vec2(Screen::Aspect(), 1) * _camera->Size();
    return glm::min(glm::max(position, _area.min + half), _area.max - half);
}

}  // namespace redoubt
