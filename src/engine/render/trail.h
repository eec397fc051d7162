#pragma once

#include "base/small_blocks.h"
#include "engine/render/line.h"

namespace redoubt {

/// The way that the object has lately come. The band starts at the object, and ends where the trail is oldest.
///
///     Trail: {time: 0.3, width: 0.15, taper: 0, endColor: "#ffffff00", layer: Bullet}
class Trail : public Band {
public:
    void Describe(Fields& fields) override;
    void OnDeactivated() override { Clear(); }
    void LateUpdate() override;
    void Draw(Painter& painter, const View& view) const override;

    /// How many seconds of game time it lasts.
    void SetTime(float seconds) { _time = seconds; }
    /// Call it after a jump, which would else leave a streak.
    void Clear() { _marks.clear(); }

private:
    /// A mark does not move once it is laid, so what is measured of the stretch between it and the one before, and of
    /// the bend between them, is kept: a frame measures and bends only the trail's two ends anew.
    struct Mark {
        Vec2 position;
        /// From 0 to 1. As a share it stays put when the trail's time changes.
        float age;
        /// The length of the stretch back to the mark before, and the left of the way along it.
        float step = 0;
        Vec2 left{};
        /// From the stretch from the next mark to this one's, once the next is laid.
        Bend bend;
    };

    float _time = 0.5f;
    /// The least distance between marks.
    float _step = 0.1f;
    /// Oldest first. Read in every frame, so kept in the scene's blocks.
    SceneVector<Mark> _marks;
    /// The length of all that has been laid, which pins the dashes to the ground.
    float _laid = 0;
};

}  // namespace redoubt
