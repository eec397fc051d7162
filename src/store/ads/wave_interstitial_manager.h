#pragma once

#include "engine/scene/component.h"

namespace redoubt {

/// Keeps interstitials apart, in real seconds.
class WaveInterstitialManager : public Component {
public:
    /// The last one opened long enough ago.
    static bool CheckTimer() { return TimeInterval < Timer; }

    void OnCreated() override;
    void FrameUpdate() override;

private:
    static void Refresh();

    /// It starts so high that the first one of a run is not held back.
    static inline double Timer = 18000;
    static inline double TimeInterval = 0;
};

}  // namespace redoubt
