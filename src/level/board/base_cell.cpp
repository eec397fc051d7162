#include "level/board/base_cell.h"

#include "app/events/event_manager.h"
#include "app/pools/pool_object_manager.h"
#include "editor/input/level_editor_input.h"
#include "editor/level_editor.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "level/camera/camera_controller.h"
#include "liveops/tutorials/tutorial_object_id.h"

namespace redoubt {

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
    if (LevelEditor::Instance && LevelEditorInput::CanClick()) {
        EventManager::Fire(EventKeys::ON_LEVEL_EDITOR_CLICK_CELL, this);
    }
}

}  // namespace redoubt
