/*
 * Hands out sprites backwards in a circle: with three, a fresh asset gives indices 2, 1, 0, then 2
 * again.
 */
#include "editor/debug/debug_scene_images.h"

#include "base/numbers.h"

namespace redoubt {

REGISTER_ASSET(DebugSceneImagesSO);

void DebugSceneImagesSO::Describe(Fields& fields) {
    FIELDS(_sprites);
}

Picture DebugSceneImagesSO::GetNextSprite() const {
    if (_sprites.empty()) return {};
    if (--_lastIndex < 0) _lastIndex = SizeOf(_sprites) - 1;
    return _sprites[_lastIndex];
}

}  // namespace redoubt
