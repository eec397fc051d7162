#pragma once

#include "engine/scene/component.h"

namespace redoubt {

/// The stopwatch of the running level, in seconds of game time. The match starts it, and the modes read it when they
/// record a result.
class TimeSeconds : public Component {
public:
    static inline Ref<TimeSeconds> Instance;

    float timer = 0;

    void startTimer() { timer = 0; }
    /// It runs on.
    float endTimer() const { return timer; }

    void OnCreated() override { Instance = this; }
    void FrameUpdate() override;
};

}  // namespace redoubt
