#pragma once

#include "base/color.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace redoubt {

/// A handle on the board: a point of a path, an end of a span, or a place on a carrier's route. It needs a `Sprite` and
/// a `Collider` on its object.
class LevelEditorSpot : public Component, public PointerHandler {
public:
    /// Which of its path's, span's or route's spots it is.
    int Index() const { return Host().SiblingIndex(); }

    /// One that takes no presses lets them through to the cells beneath.
    void Show(Vec2 position, Color color, float scale, bool takesPresses);
};

class LevelEditorWaypointSpot : public LevelEditorSpot {
public:
    void OnPointerDown(const PointerEvent&) override;
};

class LevelEditorSpanSpot : public LevelEditorSpot {
public:
    /// Its span's place in the level's list.
    int spanIndex = 0;
};

class LevelEditorTunnelSpot : public LevelEditorSpanSpot {
public:
    void OnPointerDown(const PointerEvent&) override;
};

class LevelEditorBridgeSpot : public LevelEditorSpanSpot {
public:
    void OnPointerDown(const PointerEvent&) override;
};

class LevelEditorHelicopterSpot : public LevelEditorSpot {
public:
    static constexpr int kLanding = 1;

    void OnPointerDown(const PointerEvent&) override;
};

}  // namespace redoubt
