#pragma once

#include <cstdint>

#include "base/small_blocks.h"
#include "engine/render/line.h"

namespace redoubt {

/// The way that the object has lately come. The band starts at the object, and ends where the trail is oldest.
///
///     Trail: {time: 0.3, width: 0.15, taper: 0, endColor: "#ffffff00", layer: Bullet}
class Trail : public Band {
public:
    void Describe(Fields& fields) override;
    void OnDeactivated() override;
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
    /// Trails come in the same order from one frame to the next, in the late updates and in the drawing, and the
    /// marks of one lie far from those of the last, so that their first read would wait for memory. So each notes
    /// where the marks of the trail that came after it lay, and how many lines they took, and asks for them as it
    /// begins in the next frame, a trail's work ahead of their use. Only ever asked for, never read through, as that
    /// trail may have gone since. Kept beside the marks, which both read.
    std::uint8_t _linesUpdatedNext = 0;
    mutable std::uint8_t _linesDrawnNext = 0;
    const void* _marksUpdatedNext = nullptr;
    mutable const void* _marksDrawnNext = nullptr;
    /// The trails last late updated and drawn, which tell the next where its marks lie. Let go of as they stop
    /// running, as the engine's own lists of what runs let go of a component.
    static inline Trail* _lastUpdated = nullptr;
    static inline const Trail* _lastDrawn = nullptr;
};

}  // namespace redoubt
