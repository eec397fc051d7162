#include "main/frame_pacer.h"

#include <algorithm>
#include <thread>

#include "engine/scene/time.h"

namespace redoubt {
namespace {

constexpr std::chrono::nanoseconds kPeriod(static_cast<int64_t>(kFrameSeconds * 1e9));
/// After a longer stall the game goes on where it was, rather than leaping ahead.
constexpr int64_t kMostFramesAtOnce = 15;

}  // namespace

// A late frame stands for a whole number of periods. The tick clock rounds each frame's time to ticks, so the jitter of
// a measured time would change the speed of a match.
float FramePacer::AwaitFrame() {
    const int64_t periods = std::max<int64_t>(1, (std::chrono::steady_clock::now() - _due) / kPeriod);
    _due += periods * kPeriod;
    std::this_thread::sleep_until(_due);
    return static_cast<float>(std::min(periods, kMostFramesAtOnce)) * kFrameSeconds;
}

}  // namespace redoubt
