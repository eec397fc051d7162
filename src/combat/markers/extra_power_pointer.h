#pragma once

#include "combat/markers/target_marker.h"
#include "engine/render/picture.h"
#include "level/board/targetable.h"

namespace redoubt {

/// Has the extra power that is being placed act on its target.
class ExtraPowerPointer : public TargetMarker {
public:
    Ref<ITargetable> Target;

    void Init(Ref<ITargetable> target, const Picture& iconSprite, float scale, Vec2 offset);
    /// Nothing happens if the target has left the board or the power was called off.
    void Apply();

private:
    void OnChosen() override { Apply(); }
};

}  // namespace redoubt
