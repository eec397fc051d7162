/*
 * Adds each frame's time to the timer that startTimer sets to zero.
 */
#include "app/widgets/time_seconds.h"

#include "engine/scene/time.h"

namespace redoubt {

REGISTER_COMPONENT(TimeSeconds);

void TimeSeconds::FrameUpdate() {
    timer += Time::Delta();
}

}  // namespace redoubt
