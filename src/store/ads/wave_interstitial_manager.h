#pragma once

#include "engine/assets/template.h"
#include "engine/scene/component.h"

namespace redoubt {

class WaveInterDialog;

/// Keeps interstitials apart, in real seconds. Where remote configuration asks for it, a wave's end brings a short
/// countdown to an interstitial, when one is due.
class WaveInterstitialManager : public Component {
public:
    /// The last one opened long enough ago.
    static bool CheckTimer() { return TimeInterval < Timer; }

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void FrameUpdate() override;

private:
    static void Refresh();
    void OnWaveEnded();

    /// It starts so high that the first one of a run is not held back.
    static inline double Timer = 18000;
    static inline double TimeInterval = 0;

    Template<WaveInterDialog> _dialog;
    float _countdownSeconds = 3;
};

}  // namespace redoubt
