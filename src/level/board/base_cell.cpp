#include "level/board/base_cell.h"

#include "app/events/event_manager.h"
#include "app/pools/pool_object_manager.h"
#include "base/numbers.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "level/camera/camera_controller.h"
#include "liveops/tutorials/tutorial_object_id.h"

namespace redoubt {
namespace {

/// Half a tenth of a cell, the least step between two places that the moves of a duel name.
constexpr float kOnCentre = 0.05f;

}  // namespace

GridSquare GridSquare::WithCorner(Vec2 corner) {
    return {static_cast<int16_t>(RoundToInt(corner.x * 10)), static_cast<int16_t>(RoundToInt(corner.y * 10))};
}

bool BaseCell::Covers(Vec2 point) const {
    // As a turret's own obstacle, which stands at its centre.
    if (_width <= 0) return glm::distance(Center(), point) < kOnCentre;
    const Vec2 lower = Position();
    const Vec2 upper = lower + GetCellSize();
    return point.x >= lower.x && point.y >= lower.y && point.x < upper.x && point.y < upper.y;
}

void BaseCell::Describe(Fields& fields) {
    FIELDS(_cellTheme, _cellType, _width, _height, _sprite, IsReadOnly);
}

void BaseCell::OnActivated() {
    EventManager::SubscribeWhileActive(EventKeys::ON_CLEAR_LAYOUT, this, &BaseCell::BackToPool);
}

void BaseCell::OnPointerDown(const PointerEvent&) {
    OnClickCellInLevelEditor();
    _isOverUI = IsReadOnly || Input::Touches().size() != 1 || Input::IsOverInterface();
}

Ref<TutorialObjectID> BaseCell::GetTutorialObjectID() const {
    return Get<TutorialObjectID>();
}

void BaseCell::BackToPool() {
    PoolObjectManager::BackToPool(Ref<Object>(Host()));
}

bool BaseCell::IsCameraMoving() {
    return CameraController::IsMoving();
}

void BaseCell::OnClickCellInLevelEditor() {
    // The editor, while it is open, decides whether its input takes the click.
    OnPressed().Emit(this);
}

Signal<Ref<BaseCell>>& BaseCell::OnPressed() {
    static auto& pressed = *new Signal<Ref<BaseCell>>;
    return pressed;
}

}  // namespace redoubt
