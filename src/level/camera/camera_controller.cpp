/*
 * Turns touches, drags and the mouse wheel into camera moves, and keeps the view within the
 * level's bounds. `SetLimitation` has to come before `Init`, because the opening animation returns
 * to the size it finds. From then on `FrameUpdate` adapts to the window's shape, decides whether a
 * press is a drag, and pans and zooms. Size changes go through `SetSize`, which also corrects the
 * position. The pause keys and the drag flag are static, so other code can use them without an
 * instance.
 */
#include "level/camera/camera_controller.h"

#include <algorithm>

#include "app/game/game_manager.h"
#include "combat/cell_menus/collider_context_menu.h"
#include "combat/extra_powers/extra_power_ui.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/time.h"
#include "level/camera/camera_anim.h"
#include "liveops/tutorials/tutorial_manager_v2.h"
#include "records/level_layout.h"

namespace redoubt {
namespace {

constexpr float kDragThreshold = 10;
constexpr float kZoomPerNotch = 0.9f;
/// Room for the belt of cards, which covers the left edge of the screen.
constexpr float kConveyorMargin = 1;

/// Unlike `std::clamp` it allows limits that cross, and then gives the lower.
float Limit(float value, float lowest, float highest) {
    // With a lowest of 8 and a highest of 3, the value 5 gives 8.
    return std::max(lowest, std::min(value, highest));
}

}  // namespace

REGISTER_COMPONENT(CameraController);

void CameraController::Describe(Fields& fields) {
    FIELDS(_camera, _cameraAnim);
}

void CameraController::OnActivated() {
    Instance = this;
}

void CameraController::OnDeactivated() {
    // Another controller may have been activated already; its registration must stay.
    if (Instance.Get() == this) Instance = nullptr;
    _isMoving = false;
    _pauseKeys.clear();
}

void CameraController::SetPause(const std::string& key, bool value) {
    if (value) {
        // A key set twice is released by one erase, while different keys hold the camera
        // independently.
        _pauseKeys.insert(key);
    } else {
        _pauseKeys.erase(key);
    }
}

Camera& CameraController::GetCamera() const {
    return *_camera;
}

void CameraController::SetLimitation(const CameraBounds& bounds, const CameraBounds& initBounds) {
    const bool hasBelt = GameManager::CurrentModeInfo().playsCards;
    MinX = bounds.Min.x - (hasBelt ? kConveyorMargin : 0);
    MaxX = bounds.Max.x;
    MinY = bounds.Min.y;
    MaxY = bounds.Max.y;
    // Has to come before `SizeWithin` and `SetSize`, which use the aspect and size limits it sets.
    FitToScreen();
    _openingView = initBounds.Area().Size();
    SetPosition(initBounds.Area().Centre());
    // Comes after the position, because it then moves the centre back inside the bounds for the
    // new size.
    SetSize(SizeWithin(_openingView));
}

float CameraController::OpeningCellsAgainstWide() const {
    // No opening view has been set yet; the division below would be zero by zero.
    if (_openingView.y <= 0) return 1;
    return SizeWithin(_openingView, Screen::kReferenceAspect) / SizeWithin(_openingView, Screen::Aspect());
}

void CameraController::FitToScreen() {
    _aspectRate = Screen::Aspect();
    _maxSize = SizeWithin({MaxX - MinX, MaxY - MinY});
    // On a board too small for the closest size, the lower limit drops to the upper one, so the
    // two do not cross.
    MinSize = std::min(kClosestSize, _maxSize);
}

float CameraController::SizeWithin(Vec2 area, float aspect) {
    // The size is half the height of the view. An area of 20 by 10 gives 5 at aspect 2, and at
    // aspect 4 its width decides: 20 / 4 / 2 = 2.5.
    return std::min(area.x / aspect, area.y) / 2;
}

void CameraController::SetSize(float size) {
    _camera->SetSize(Limit(size, MinSize, _maxSize));
    // A view that grows near an edge would reach past it unless its centre moved.
    SetPosition(LimitCameraPos(Position()));
}

Vec2 CameraController::LimitCameraPos(Vec2 position) const {
    // With bounds from 0 to 20 and half a width of 8, the centre may lie between 8 and 12.
    const Vec2 half = Vec2(_aspectRate, 1) * _camera->Size();
    return {Limit(position.x, MinX + half.x, MaxX - half.x), Limit(position.y, MinY + half.y, MaxY - half.y)};
}

void CameraController::Init() {
    _cameraAnim->Init();
}

void CameraController::MoveTo(Vec2 screenPoint, float seconds) {
    WhileActive(Glide(LimitCameraPos(_camera->ScreenToWorld(screenPoint)), seconds));
}

Task CameraController::Glide(Vec2 to, float seconds) {
    const Vec2 from = Position();
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): it counts time, not steps.
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        co_await EndOfFrame();
        // `elapsed` is below `seconds` here, so `seconds` cannot be 0 in this division.
        SetPosition(glm::mix(from, to, elapsed / seconds));
    }
}

void CameraController::FrameUpdate() {
    if (Screen::Aspect() != _aspectRate) {
        // A window that changes shape keeps in view all that the player saw, as far as the bounds allow: a 4:3 window
        // that was wide for a while shows the whole field again.
        const Vec2 seen = Vec2(_aspectRate, 1) * _camera->Size();
        // Replaces `_aspectRate`, so `seen` has to be measured before this.
        FitToScreen();
        // A 16:9 view of size 5 is 17.8 wide; at 4:3 it needs 17.8 / 1.33 = 13.3 to keep that
        // width, as far as `_maxSize` lets it.
        SetSize(std::max(seen.x / _aspectRate, seen.y));
    }
    // A drag that a tutorial interrupts must not swallow the taps after it.
    if (!Input::PointerIsHeld()) _isMoving = false;
    if (TutorialManagerV2::IsShowingDialog()) return;
    DetectDrag();
    Pan();
    Zoom();
}

void CameraController::DetectDrag() {
    if (Input::PointerWentDown()) _lastPos = Input::PointerPosition();
    // Once a press is a drag it stays one until release, even if the pointer comes back to where
    // it began.
    if (_isMoving || !Input::PointerIsHeld()) return;
    _isMoving = glm::distance(_lastPos, Input::PointerPosition()) > kDragThreshold;
    if (_isMoving && ColliderContextMenu::Instance) ColliderContextMenu::Instance->DeactiveCurrentContextMenu();
}

void CameraController::Pan() {
    if (IsPause() || ExtraPowerUi::IsDraggingScrollView) return;
    for (const Touch& touch : Input::Touches()) {
        const Vec2 moved = _camera->ToScreen().Inverse().Vector(touch.delta);
        // Subtracted so that the board follows the finger: a move to the right takes the camera
        // left.
        SetPosition(LimitCameraPos(Position() - moved));
    }
}

void CameraController::Zoom() {
    if (IsPause() || Input::Touches().size() != 2) {
        // Forgets the old distance, so that the next pinch does not start with a jump.
        _lastDistance.reset();
    } else {
        const auto spread = [this] {
            const auto touches = Input::Touches();
            return glm::distance(_camera->ScreenToWorld(touches[0].position),
                                 _camera->ScreenToWorld(touches[1].position));
        };
        // The first frame of a pinch compares the spread with itself and changes nothing. Later, a
        // spread that grows from 4 to 5 takes 1 off the size, which zooms in.
        SetSize(_camera->Size() + _lastDistance.value_or(spread()) - spread());
        // Measured again, because the new size changes how far apart the same fingers are on the
        // board.
        _lastDistance = spread();
    }
    if (!IsPause() && Input::Wheel() != 0 && !Input::IsOverInterface()) {
        // One notch up makes 10 into 9 and two make it 8.1; the same number down undoes it, within
        // the limits.
        SetSize(_camera->Size() * std::pow(kZoomPerNotch, Input::Wheel()));
    }
}

}  // namespace redoubt
