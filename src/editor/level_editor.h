#pragma once

#include "engine/scene/component.h"

namespace redoubt {

/// The level editor.
class LevelEditor : public Component {
public:
    /// Only in the editor's scene.
    static inline Ref<LevelEditor> Instance;
};

}  // namespace redoubt
