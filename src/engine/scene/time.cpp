/*
 * Keeps frame time, moved by `Advance`, and the device clocks, read from the system or counted
 * from a virtual start. `secondsAhead` is added to both device clocks in either case; under a
 * virtual start the frames feed it as well as `Skip`.
 */
#include "engine/scene/time.h"

#include <cmath>
#include <ctime>
#include <optional>

namespace redoubt {
namespace {

struct VirtualStart {
    int64_t unixMilliseconds;
    int64_t upTimeMilliseconds;
};

std::optional<VirtualStart> virtualStart;
double secondsAhead = 0;

int64_t SystemMilliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1000 + now.tv_nsec / 1'000'000;
}

int64_t Ahead(int64_t milliseconds) {
    return milliseconds + std::llround(secondsAhead * 1000);
}

}  // namespace

void Time::Advance(float realSeconds) {
    _realDelta = realSeconds;
    // Fixed for the whole frame, and set before `Delta` is used below.
    _frameScale = _scale;
    _now += Delta();
    const double before = _realNow;
    _realNow += realSeconds;
    // From 0.99 to 0.999995 the floor goes from 0 to 1, so the second turns here and not again in
    // the next frame.
    _secondTurned = std::floor(_realNow + kTimeTolerance) > std::floor(before + kTimeTolerance);
    ++_frameCount;
    if (virtualStart) secondsAhead += realSeconds;
}

int64_t Clock::UnixMilliseconds() {
    return Ahead(virtualStart ? virtualStart->unixMilliseconds : SystemMilliseconds(CLOCK_REALTIME));
}

int64_t Clock::UpTimeMilliseconds() {
    return Ahead(virtualStart ? virtualStart->upTimeMilliseconds : SystemMilliseconds(CLOCK_BOOTTIME));
}

int Clock::ZoneOffsetSeconds() {
    if (virtualStart) return 0;
    const time_t now = UnixMilliseconds() / 1000;
    tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff);
}

void Clock::UseVirtual(int64_t unixMilliseconds, int64_t upTimeMilliseconds) {
    virtualStart = {unixMilliseconds, upTimeMilliseconds};
    secondsAhead = 0;
}

void Clock::Skip(double seconds) {
    secondsAhead += seconds;
}

}  // namespace redoubt
