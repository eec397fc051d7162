#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace redoubt {

/// Turns a press on the bare board into `ON_LEVEL_EDITOR_CLICK_GRID`. Cells and markers report their own.
class LevelEditorInput : public Component {
public:
    /// False while the pointer is over the editor's interface or drags the camera.
    static bool CanClick();
    /// On the board.
    static Vec2 CurrentMousePos();
    /// Keys are not shortcuts while something is being typed, dragged or asked.
    static bool ShortcutWentDown(Key key);

    void FrameUpdate() override;
};

}  // namespace redoubt
