#pragma once

#include <cstdint>

namespace redoubt {

constexpr float kFrameSeconds = 1.0f / 60;
/// Frame times are floats: thirty sixtieths must still make half a second.
constexpr double kTimeTolerance = 1e-5;

/// Time as the frames count it, in seconds. Game time follows the scale; real time runs on whatever the scale is.
class Time {
public:
    static float Delta() { return _realDelta * _frameScale; }
    static float RealDelta() { return _realDelta; }
    static double Now() { return _now; }
    static double RealNow() { return _realNow; }
    static int64_t FrameCount() { return _frameCount; }
    /// Whether real time passed a whole second in this frame. Every countdown on screen shows itself again then, so
    /// that all of them keep to one clock and change together.
    static bool SecondTurned() { return _secondTurned; }

    static float Scale() { return _scale; }
    /// Holds from the next frame on.
    static void SetScale(float scale) { _scale = scale; }

    /// For the frame loop.
    static void Advance(float realSeconds);
    /// Back to the first frame at the normal scale: for tests that run one after another in one process.
    static void Restart() {
        _realDelta = kFrameSeconds;
        _scale = _frameScale = 1;
        _now = _realNow = 0;
        _frameCount = 0;
        _secondTurned = false;
    }

private:
    static inline float _realDelta = kFrameSeconds;
    static inline float _scale = 1;
    static inline float _frameScale = 1;
    static inline double _now = 0;
    static inline double _realNow = 0;
    static inline int64_t _frameCount = 0;
    static inline bool _secondTurned = false;
};

/// The device's clocks. Nothing else in the game asks the system what time it is.
namespace Clock {

/// The calendar, which the player can set to anything.
int64_t UnixMilliseconds();
/// Since the device was switched on, sleep included.
int64_t UpTimeMilliseconds();
/// What local time is ahead of UTC.
int ZoneOffsetSeconds();

/// From now on both clocks move only with the frames and with `Skip`, and the zone is UTC.
void UseVirtual(int64_t unixMilliseconds, int64_t upTimeMilliseconds);
/// Moves both clocks on, as if the device had slept.
void Skip(double seconds);

}  // namespace Clock

}  // namespace redoubt
