/*
 * Turns gestures into queued pointer events and runs driver frames until the game has taken them.
 */
#include "tools/drive/finger.h"

#include "engine/frame.h"
#include "engine/input/input.h"
#include "tools/drive/driver.h"

namespace redoubt::drive::Finger {
namespace {

constexpr int kDragFrames = 15;
constexpr int kRestFrames = 10;

}  // namespace

void Tap(Vec2 point) {
    Input::QueuePointerDown(point);
    Input::QueuePointerUp(point);
    Settle();
}

void Drag(Vec2 from, Vec2 to) {
    Input::QueuePointerDown(from);
    Settle();
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        // The moves go from 1/15 of the way to 15/15, so the last one lands on `to`.
        Input::QueuePointerMove(glm::mix(from, to, static_cast<float>(frame) / kDragFrames));
        Settle();
    }
    Driver::RunFrames(kRestFrames);
    Input::QueuePointerUp(to);
    Settle();
}

// A tap may close the game; without the quit check, RunFrames would then fail the command.
void Settle() {
    while (Input::HasQueuedEvents() && !Frame::IsQuitRequested()) Driver::RunFrames(1);
}

}  // namespace redoubt::drive::Finger
