#pragma once

#include <chrono>

namespace redoubt {

/// Holds the loop to 60 frames a second by sleeping, whatever the monitor's rate.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and answers the seconds that it should stand for.
    float AwaitFrame();

private:
    std::chrono::steady_clock::time_point _due = std::chrono::steady_clock::now();
};

}  // namespace redoubt
