#pragma once

#include <functional>
#include <vector>

#include "level/clock/frame_dependent.h"

namespace redoubt {

/// Delayed calls in the match's own time, so they wait while it is paused. The start of a level drops them all.
class Timer : public FrameDependent {
public:
    static inline Ref<Timer> Instance;

    /// Runs the action on the timer's `ticks`-th tick from now, and on the next one at the earliest.
    static void AddTimer(int ticks, std::function<void()> action);
    static void reset() { timers.clear(); }

    void OnCreated() override;
    void Tick() override;

private:
    struct timerData {
        int ticks;
        std::function<void()> Action;
    };

    static inline std::vector<timerData> timers;
};

}  // namespace redoubt
