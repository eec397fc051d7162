/*
 * Builds a canvas from YAML text, runs one frame so that tests find it ready, and plays taps and
 * drags by queueing pointer events between frames.
 */
#pragma once

#include "engine/assets/template.h"
#include "engine/input/input.h"
#include "engine/ui/box.h"
#include "engine/ui/canvas.h"
#include "tests/engine/test_stage.h"

namespace redoubt {

/// A canvas with the children that the YAML text describes, and a finger to work it with.
class InterfaceStage {
public:
    // The text follows the colon directly, so it must begin with a line break or a space.
    explicit InterfaceStage(const std::string& children) : _documents({{"stage", "Canvas:\nchildren:" + children}}) {
        _top = Blueprint::Named("stage").Create(nullptr, false);
        RunFrames(1);
    }

    template <class T = Object>
    Ref<T> Find(std::string_view path) const {
        return _top->Find(path)->Get<T>();
    }
    Rect BoundsOf(std::string_view path) const { return Find<Box>(path)->ScreenBounds(); }

    static void Tap(Vec2 point) { Drag(point, point, 1); }

    // Takes `frames` + 1 frames: with 3, the moves go to 1/3, 2/3 and the end, and the last shares
    // its frame with the release.
    static void Drag(Vec2 from, Vec2 to, int frames) {
        Input::QueuePointerDown(from);
        for (int frame = 1; frame <= frames; ++frame) {
            RunFrames(1);
            Input::QueuePointerMove(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        }
        Input::QueuePointerUp(to);
        RunFrames(1);
    }

private:
    TestDocuments _documents;
    Ref<Object> _top;
};

}  // namespace redoubt
