/*
 * Decides which pointer presses and keys count as editor input. The static queries go through the
 * camera and editor instances, so both must exist before they are called.
 */
#include "editor/input/level_editor_input.h"

#include "app/events/event_manager.h"
#include "app/scenes/level_scene_manager.h"
#include "editor/board/level_editor_camera.h"
#include "editor/level_editor.h"
#include "editor/shell/level_editor_ui.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/text/text_input.h"

namespace redoubt {

REGISTER_COMPONENT(LevelEditorInput);

bool LevelEditorInput::CanClick() {
    return !Input::IsOverInterface() && !LevelEditorCamera::Instance->IsMoving();
}

Vec2 LevelEditorInput::CurrentMousePos() {
    // The conversion uses the camera's present position and size, so the result changes with a pan
    // or zoom even if the pointer rests.
    return LevelEditorCamera::Instance->Get<Camera>()->ScreenToWorld(Input::PointerPosition());
}

bool LevelEditorInput::ShortcutWentDown(Key key) {
    return Input::KeyWentDown(key) && !Input::PointerIsHeld() && !TextInput::AnyHasFocus() &&
           !LevelEditor::Instance->UI().IsAsking() && !LevelSceneManager::IsLoading();
}

void LevelEditorInput::FrameUpdate() {
    // A press on a tap target is left to that target, so it does not count as a click on the grid
    // too.
    if (!Input::PointerWentDown() || !CanClick() || Collider::TapTargetAt(CurrentMousePos())) return;
    EventManager::Fire(EventKeys::ON_LEVEL_EDITOR_CLICK_GRID, CurrentMousePos());
}

}  // namespace redoubt
