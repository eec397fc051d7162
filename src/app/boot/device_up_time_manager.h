#pragma once

#include "app/boot/base_initializer.h"
#include "base/date_time.h"

namespace redoubt {

/// The clock of every timer that must not be fooled by the device's calendar: the device's up-time, plus a saved offset
/// that carries it over a reboot. The time for which the device was off does not count.
class DeviceUpTimeManager : public Manager<DeviceUpTimeManager> {
public:
    static constexpr float UPDATE_UP_TIME_INTERVAL = 30;

    /// Not a date: only differences and comparisons mean anything. The player record stores its `Ticks()`.
    static TimeSpan Now();
    /// From the last stamp of the previous run to the start of this one.
    static TimeSpan Absence() { return _absence; }

    /// For the save writer, which stamps the clock itself: puts the next stamp off by a whole interval.
    static void RestTimer() { _timer = 0; }
    /// Stamps the clock into the player record and asks for a save.
    static void SetLastUpTime();

    void FrameUpdate() override;

private:
    void Initialize() override;

    static inline TimeSpan _absence;
    static inline float _timer = 0;
};

}  // namespace redoubt
