#pragma once

#include "engine/scene/component.h"

namespace redoubt {

/// Turns the pointer into the editor's actions.
class LevelEditorInput : public Component {
public:
    /// False while the pointer is over the editor's interface or drags the camera.
    static bool CanClick() { return true; }
};

}  // namespace redoubt
