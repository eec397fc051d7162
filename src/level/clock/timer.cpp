#include "level/clock/timer.h"

#include "level/match/level_manager.h"

namespace redoubt {

REGISTER_COMPONENT(Timer);

void Timer::OnCreated() {
    Instance = this;
    LevelManager::OnLevelStarted.Connect(this, &Timer::reset);
}

void Timer::AddTimer(int ticks, std::function<void()> action) {
    timers.push_back({ticks, std::move(action)});
}

void Timer::Tick() {
    for (size_t i = 0; i < timers.size();) {
        if (--timers[i].ticks > 0) {
            ++i;
            continue;
        }
        // Out of the list first: the action may add to it, or empty it.
        const std::function<void()> action = std::move(timers[i].Action);
        timers.erase(timers.begin() + static_cast<std::ptrdiff_t>(i));
        action();
    }
}

}  // namespace redoubt
