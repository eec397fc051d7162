#pragma once

#include <optional>

#include "level/clock/frame_dependent.h"

namespace redoubt {

class PowerUpTimerUI;
struct ExtraPowerInfoSO;

/// What an extra power leaves on the board. It acts for the power's `Lifetime`, and removes itself in the tick after.
class LastingEffect : public FrameDependent {
public:
    void Tick() final;

protected:
    void Begin(const ExtraPowerInfoSO& power);
    /// With a badge in the conveyor modes.
    void BeginWithCountdown(const ExtraPowerInfoSO& power);
    virtual void Act() {}
    /// Its time is up. It is not called when the level ends first.
    virtual void End() {}

private:
    /// Empty until it has begun.
    std::optional<int> _ticksLeft;
    Ref<PowerUpTimerUI> timerUI;
};

}  // namespace redoubt
